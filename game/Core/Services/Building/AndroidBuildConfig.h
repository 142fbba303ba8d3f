#pragma once
// The package build record. Nothing in the game reads it. The signing values are supplied by
// whoever builds the package (they default to empty) and are never logged or written out.
#include <string>

namespace Core::Services::Building {

struct AndroidBuildConfig {
    std::string productName = "Velmorine";
    std::string packageName = "com.QRZ.Velmorine";
    std::string versionName = "0.0.12";
    int versionCode = 1;
    bool developmentBuild = false;
    std::string keyStorePath;
    std::string keyStorePassword;
    std::string keyAliasName;
    std::string keyAliasPassword;
};

} // namespace Core::Services::Building
