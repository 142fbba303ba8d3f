#pragma once
// The asset database: content files under one root folder ("assets" by default; the app's
// --assets flag changes it), each loaded once per run and then kept, so that one asset has one
// identity (one engine object) for the whole run.
//
// Paths are relative to the root and name the file exactly: "Settings/GameSettings.json",
// "Prefabs/Tower.prefab.json". The file's name says what it holds:
//   *.prefab.json   a Prefab (a template of game objects)
//   *.scene.json    a SceneAsset (loaded through SceneManager)
//   *.json          a settings object: {"type": "ClassName", "fields": {...}}
//   anything else   a loader registered for its suffix (images, fonts), else an error
// The format is described in engine/Assets/README.md.
//
// Loading checks the whole file: every failure (a missing file, bad JSON, an unknown key or
// class, a value of the wrong kind, a reference that does not resolve, a cycle of references)
// throws ContentError naming the file, the object path and the field. A failed load is not
// kept; the next call tries again. Runtime::Reset releases every loaded asset.
#include "engine/Objects/Object.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace Engine {

class AssetDatabase {
  public:
    static constexpr const char* DefaultRoot = "assets";

    /// The folder that asset paths are relative to. Assets loaded from an earlier root stay
    /// alive, but later loads read the new root.
    static void SetRoot(std::string folder);
    static const std::string& Root();

    /// The asset at `path`, loaded on first use; throws ContentError when it can't be loaded
    /// or is not a T. Never null.
    template <typename T> static T* Load(const std::string& path) {
        Object* asset = LoadAsset(path);
        if (auto* typed = dynamic_cast<T*>(asset)) {
            return typed;
        }
        ThrowWrongType(path, *asset, typeid(T));
    }
    /// The same without the type check.
    static Object* LoadAsset(const std::string& path);
    /// True when a file exists for the path (whether or not it would load).
    static bool Exists(const std::string& path);
    /// The path an asset was loaded from ("Settings/GameSettings.json"), for messages that
    /// name its file; empty for an object made in code.
    static std::string PathOf(const Object& asset);

    /// The path in the file system: the root joined with the normalised path.
    static std::string FullPath(const std::string& path);
    /// "a//b/./c" gives "a/b/c". Throws ContentError for a path that is empty, absolute, uses
    /// backslashes or "..", or holds a NUL byte: content never reaches outside the root.
    static std::string NormalizePath(const std::string& path);

    /// Makes an asset from a file whose name ends in the suffix (".png"). Throws ContentError
    /// for a bad file; returns a registry-owned object.
    using FileLoader = std::function<Object*(const std::string& path, const std::string& fullPath)>;
    static void RegisterFileLoader(const std::string& suffix, FileLoader loader);

  private:
    [[noreturn]] static void ThrowWrongType(const std::string& path, const Object& asset, const std::type_info& wanted);
    static Object* LoadFile(const std::string& path, const std::string& fullPath);
};

} // namespace Engine
