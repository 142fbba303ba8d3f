/*
 * Parses first and checks the top kind afterwards, so callers receive only object roots.
 */
#include "engine/Storage/JsonUtility.h"

namespace Engine {

JsonNode JsonUtility::ParseObject(std::string_view text) {
    JsonNode root = JsonNode::Parse(text);
    if (!root.IsObject()) {
        throw JsonError("Malformed JSON: the text must hold one object");
    }
    return root;
}

} // namespace Engine
