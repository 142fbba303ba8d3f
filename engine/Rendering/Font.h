#pragma once
// Font: a font file and its nominal point size. An absent font means the front end's default.
#include "engine/Objects/Object.h"

#include <string>

namespace Engine {

template <typename T> class FieldList;

class Font : public Object {
  public:
    Font() { SetName("Font"); }

    static Font* Create(const std::string& path, int size = 36) {
        auto* font = CreateObject<Font>();
        font->_path = path;
        font->_size = size;
        const auto slash = path.find_last_of('/');
        font->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
        return font;
    }

    /// Path of the font file, relative to the assets folder; empty for the default font.
    const std::string& path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    int size() const { return _size; }
    void SetSize(int size) { _size = size; }

    /// A font asset file: path, size.
    static void Describe(FieldList<Font>& fields);

  private:
    std::string _path;
    int _size = 36;
};

} // namespace Engine
