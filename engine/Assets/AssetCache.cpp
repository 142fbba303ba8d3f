/*
 * Keeps a two-way index between asset paths and objects, plus a stack of the paths now being
 * loaded. Storing writes both maps, and forgetting or resetting clears both. Assets whose paths
 * were forgotten wait in a separate list, so that the reset can still release them.
 */
#include "engine/Assets/AssetCache.h"

#include "engine/Platform/Errors.h"

#include <algorithm>

namespace Engine {

void AssetCache::OnObjectReleased(Object& object) {
    const auto it = _paths.find(&object);
    if (it == _paths.end()) {
        return;
    }
    _assets.erase(it->second);
    _paths.erase(it);
}

void AssetCache::OnReset() {
    // Game objects are gone by now; the assets go with the rest of the run.
    for (auto& [path, asset] : _assets) {
        _forgotten.push_back(asset);
    }
    _assets.clear();
    _paths.clear();
    // Both maps are already empty here, so a release that calls back into OnObjectReleased finds
    // no entry and changes nothing.
    for (const Ref<Object>& asset : _forgotten) {
        if (Object* object = asset.TryGet()) {
            ObjectRegistry::Release(object);
        }
    }
    _forgotten.clear();
    _loading.clear();
}

Object* AssetCache::Find(const std::string& path) const {
    const auto it = _assets.find(path);
    return it == _assets.end() ? nullptr : it->second.TryGet();
}

std::string AssetCache::PathOf(const Object& asset) const {
    const auto it = _paths.find(&asset);
    return it == _paths.end() ? std::string() : it->second;
}

void AssetCache::Store(const std::string& path, Object& asset) {
    _assets[path] = Ref<Object>(&asset);
    _paths[&asset] = path;
}

void AssetCache::ForgetPaths() {
    for (auto& [path, asset] : _assets) {
        _forgotten.push_back(asset);
    }
    _assets.clear();
    _paths.clear();
}

void AssetCache::BeginLoading(const std::string& path) {
    const auto it = std::find(_loading.begin(), _loading.end(), path);
    if (it != _loading.end()) {
        std::string cycle;
        for (auto step = it; step != _loading.end(); ++step) {
            cycle += *step + " -> ";
        }
        // With a and b loading in that order, a second request for a reports "a -> b -> a".
        throw ContentError(path + ": a cycle of asset references: " + cycle + path);
    }
    _loading.push_back(path);
}

void AssetCache::EndLoading(const std::string& path) {
    const auto it = std::find(_loading.rbegin(), _loading.rend(), path);
    if (it != _loading.rend()) {
        // base() of a reverse iterator points one element past the match, so stepping once first
        // erases the match itself.
        _loading.erase(std::next(it).base());
    }
}

} // namespace Engine
