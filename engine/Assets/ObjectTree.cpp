/*
 * Turns a reference path into a node index. Find walks the path one slash at a time, starting
 * among the roots and descending into the children of each match, while ParseSegment splits a
 * level into name and occurrence and Pick chooses among the siblings.
 */
#include "engine/Assets/ObjectTree.h"

#include <charconv>

namespace Engine {

namespace {

struct Segment {
    std::string_view name;
    std::size_t occurrence = 0;
};

/// "Name[2]" gives ("Name", 2); "Name" gives ("Name", 0).
Segment ParseSegment(std::string_view text) {
    Segment segment{text, 0};
    if (text.size() < 3 || text.back() != ']') {
        return segment;
    }
    const auto open = text.rfind('[');
    // Brackets with nothing between them stay part of the name: "A[]" has size 3 and open 1, and 3
    // > 2 returns the whole text.
    if (open == std::string_view::npos || open + 2 > text.size() - 1) {
        return segment;
    }
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    std::size_t occurrence = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), occurrence);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return segment;
    }
    return {text.substr(0, open), occurrence};
}

std::optional<std::size_t> Pick(const ObjectTree& tree, const std::vector<std::size_t>& candidates, Segment segment) {
    std::size_t seen = 0;
    for (std::size_t index : candidates) {
        // The count advances only on a name match, so among siblings A, B, A the segment "A[1]"
        // picks the third.
        if (tree.nodes[index].name == segment.name && seen++ == segment.occurrence) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> ObjectTree::Find(std::string_view path) const {
    const std::vector<std::size_t>* candidates = &roots;
    std::optional<std::size_t> found;
    while (true) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        found = Pick(*this, *candidates, ParseSegment(head));
        if (!found || slash == std::string_view::npos) {
            return found;
        }
        candidates = &nodes[*found].children;
        path.remove_prefix(slash + 1);
    }
}

} // namespace Engine
