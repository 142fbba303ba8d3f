/*
 * Turns an asset path into one cached engine object. A load normalises the path into a key,
 * returns the cached object if there is one, and otherwise puts the key on the loading stack,
 * reads the file by its suffix and stores the result. The root folder and the suffix loaders are
 * process-wide statics, while the cache belongs to the runtime and is looked up on each use.
 */
#include "engine/Assets/AssetDatabase.h"

#include "engine/Assets/AssetCache.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/EngineClasses.h"
#include "engine/Assets/Prefab.h"
#include "engine/Platform/Errors.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Scenes/SceneAsset.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/IOError.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

namespace {

std::string& RootFolder() {
    static std::string root = AssetDatabase::DefaultRoot;
    return root;
}

std::vector<std::pair<std::string, AssetDatabase::FileLoader>>& FileLoaders() {
    static std::vector<std::pair<std::string, AssetDatabase::FileLoader>> loaders;
    return loaders;
}

AssetCache& Cache() {
    return Runtime::Instance().System<AssetCache>();
}

// The size test must come first: the subtraction is unsigned and would wrap for a text shorter
// than the suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void RegisterEngineClassesOnce() {
    // A static initialiser runs once; if registration throws, the static stays uninitialised and
    // the next load tries again.
    static const bool registered = (RegisterEngineClasses(), true);
    (void)registered;
}

/// Keeps the path on the loading stack while its file is read, so that a reference back to
/// it is reported as a cycle.
class LoadingGuard {
  public:
    // If BeginLoading throws on a cycle, the destructor does not run, so the outer load's entry
    // for the same path stays on the stack until that load ends.
    LoadingGuard(AssetCache& cache, std::string path) : _cache(cache), _path(std::move(path)) {
        _cache.BeginLoading(_path);
    }
    ~LoadingGuard() { _cache.EndLoading(_path); }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

  private:
    AssetCache& _cache;
    std::string _path;
};

std::string ReadText(const std::string& path, const std::string& fullPath) {
    try {
        return FileSystem::ReadAllText(fullPath);
    } catch (const IOError& error) {
        // Turns a read failure into the error type the other load failures use, prefixed with the
        // asset path.
        throw ContentError(path + ": " + error.what());
    }
}

} // namespace

void AssetDatabase::SetRoot(std::string folder) {
    if (folder.empty()) {
        folder = ".";
    }
    // Setting the same root again keeps the cache. The comparison is on the plain text, so
    // "assets/" counts as a change from "assets".
    if (folder == RootFolder()) {
        return;
    }
    RootFolder() = std::move(folder);
    Cache().ForgetPaths();
}

const std::string& AssetDatabase::Root() {
    return RootFolder();
}

Object* AssetDatabase::LoadAsset(const std::string& path) {
    // The normalised path is the cache key, so "a//b.json" and "a/b.json" give the same object.
    const std::string key = NormalizePath(path);
    RegisterEngineClassesOnce();
    AssetCache& cache = Cache();
    if (Object* loaded = cache.Find(key)) {
        return loaded;
    }
    LoadingGuard guard(cache, key);
    const std::string fullPath = FullPath(key);
    if (!FileSystem::Exists(fullPath)) {
        throw ContentError(key + ": no such asset (looked for '" + fullPath + "')");
    }
    Object* asset = LoadFile(key, fullPath);
    // Reached only when the load succeeded; an exception above leaves the cache without an entry
    // for this key.
    cache.Store(key, *asset);
    return asset;
}

Object* AssetDatabase::LoadFile(const std::string& path, const std::string& fullPath) {
    // The two longer suffixes are tested before plain ".json", which would match them too.
    // Registered loaders come last, so one for a ".json" suffix is never reached.
    if (EndsWith(path, ".prefab.json")) {
        auto tree = ContentReader::ReadPrefab(ContentReader::Parse(ReadText(path, fullPath), path), path);
        return CreateObject<Prefab>(path, std::move(tree));
    }
    if (EndsWith(path, ".scene.json")) {
        auto tree = ContentReader::ReadScene(ContentReader::Parse(ReadText(path, fullPath), path), path);
        return CreateObject<SceneAsset>(path, std::move(tree));
    }
    if (EndsWith(path, ".json")) {
        return ContentReader::ReadAsset(ContentReader::Parse(ReadText(path, fullPath), path), path);
    }
    const std::pair<std::string, FileLoader>* best = nullptr;
    for (const auto& entry : FileLoaders()) {
        // The longest matching suffix wins whatever the registration order: for "a.ui.png",
        // ".ui.png" (7 characters) beats ".png" (4).
        if (EndsWith(path, entry.first) && (!best || entry.first.size() > best->first.size())) {
            best = &entry;
        }
    }
    if (!best) {
        throw ContentError(path + ": no loader for this kind of file");
    }
    Object* asset = best->second(path, fullPath);
    if (!asset) {
        throw ContentError(path + ": the file's loader made no asset");
    }
    return asset;
}

std::string AssetDatabase::PathOf(const Object& asset) { return Cache().PathOf(asset); }

bool AssetDatabase::Exists(const std::string& path) {
    try {
        return FileSystem::Exists(FullPath(path));
    } catch (const ContentError&) {
        return false;
    }
}

std::string AssetDatabase::FullPath(const std::string& path) {
    return FileSystem::Join(Root(), NormalizePath(path));
}

std::string AssetDatabase::NormalizePath(const std::string& path) {
    // Always throws, so the checks below need no return after calling it.
    const auto fail = [&](const char* why) { throw ContentError("'" + path + "' is not an asset path: " + why); };
    if (path.empty()) {
        fail("it is empty");
    }
    if (path.find('\0') != std::string::npos) {
        fail("it holds a NUL byte");
    }
    if (path.find('\\') != std::string::npos) {
        fail("use '/' between folders");
    }
    if (path.front() == '/' || (path.size() > 1 && path[1] == ':')) {
        fail("it must be relative to the asset folder");
    }
    std::string normal;
    std::size_t start = 0;
    // find gives npos after the last '/', and min turns that into the path's size; start then
    // becomes size + 1 and ends the loop. "a//b/." splits into "a", "", "b" and ".", which leaves
    // "a/b".
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        // Refused wherever it stands, even in "a/../b", which would stay inside the root.
        if (part == "..") {
            fail("it may not leave the asset folder");
        }
        if (!part.empty() && part != ".") {
            normal += (normal.empty() ? "" : "/") + part;
        }
        start = end + 1;
    }
    // Catches paths such as "." or "./", which are not empty but have no part left.
    if (normal.empty()) {
        fail("it names no file");
    }
    return normal;
}

void AssetDatabase::RegisterFileLoader(const std::string& suffix, FileLoader loader) {
    for (auto& entry : FileLoaders()) {
        // Suffixes stay unique: registering one again replaces its loader.
        if (entry.first == suffix) {
            entry.second = std::move(loader);
            return;
        }
    }
    FileLoaders().emplace_back(suffix, std::move(loader));
}

void AssetDatabase::ThrowWrongType(const std::string& path, const Object& asset, const std::type_info& wanted) {
    // typeid on a reference gives the object's dynamic type, so the message names the real class
    // and not Object.
    throw ContentError(path + ": the asset is a " + ClassRegistry::NameOf(typeid(asset)) + ", not a " +
                       ClassRegistry::NameOf(wanted));
}

} // namespace Engine
