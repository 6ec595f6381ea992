/*
 * Gives each distinct byte string a number and finds it again by text or by number. `insert`
 * descends the tree; where that ends without a match, `store` puts a copy and its node into the
 * last chunk, or into a new one if they do not fit. Numbers follow the order of storing, so
 * `getString` needs no tree, only the chunks' `baseIndex`. When `chunks` grows it moves just the
 * owning pointers, so nodes and strings stay put.
 */
#include "actions/bagofword/string_vector_rbt.h"

#include <algorithm>
#include <compare>
#include <cstdio>
#include <limits>
#include <new>

namespace {

constexpr std::int64_t bytesPerNode = 40;

/// Words differ within a few bytes, sooner than a call of `memcmp` pays.
std::strong_ordering compare(std::string_view a, std::string_view b) {
    return std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return x <=> y; });
}

}  // namespace

// With `extra` 1000 and `maxBytes` 10 the chunk gets 1000 + 40 * 10 = 1400 bytes. The limit
// becomes 1400 as well, so a second chunk is refused. `chunkSize` must stay declared before
// `maxBytes`, which is initialized from it.
StringVectorRBT::StringVectorRBT(int chunkSize, int maxBytes, int extra)
    : chunkSize(extra == 0 ? chunkSize : extra + bytesPerNode * maxBytes),
      maxBytes(extra == 0 ? maxBytes : this->chunkSize) {
    static_assert(sizeof(StringNode) <= bytesPerNode);
    addChunk(std::max<std::int64_t>(this->chunkSize, 0), "No more memory for stringVector!\n");
}

int StringVectorRBT::insert(std::string_view text) {
    const int answer = insertAt(root, &StringNode::greater, text);
    if (root != nullptr) root->red = false;
    return answer;
}

// A node with two red children is split on the way down. Two red links in a row, which that or the
// new node may leave, are mended on the way up, also when the string was found.
int StringVectorRBT::insertAt(StringNode*& link, Side reachedBy, std::string_view text) {
    if (link == nullptr) {
        link = store(text);
        return link != nullptr ? added : refused;
    }
    if (isRed(link->less) && isRed(link->greater)) {
        link->red = true;
        link->less->red = false;
        link->greater->red = false;
    }

    const std::strong_ordering order = compare(text, link->text);
    if (std::is_eq(order)) return link->index;
    const Side side = std::is_lt(order) ? &StringNode::less : &StringNode::greater;
    const int answer = insertAt(link->*side, side, text);

    // Adding c, a, b puts red b on the inner side of red a. This lifts b over a, so that both reds
    // lie on one side; back at c, the next step lifts b again and leaves black b above red a and
    // c.
    if (link->red && isRed(link->*side) && side != reachedBy) raiseChild(link, side);
    if (isRed(link->*side) && isRed(link->*side->*side)) {
        raiseChild(link, side);
        link->red = false;
        (link->*opposite(side))->red = true;
    }
    return answer;
}

StringVectorRBT::Side StringVectorRBT::opposite(Side side) {
    return side == &StringNode::less ? &StringNode::greater : &StringNode::less;
}

// `link` is the parent's own pointer, or `root`, so assigning it hangs the child in place. Colours
// are left to the caller.
void StringVectorRBT::raiseChild(StringNode*& link, Side side) {
    StringNode* const child = link->*side;
    link->*side = child->*opposite(side);
    child->*opposite(side) = link;
    link = child;
}

StringVectorRBT::StringNode* StringVectorRBT::store(std::string_view text) {
    if (count == std::numeric_limits<int>::max()) return nullptr;

    const std::int64_t textBytes = std::ssize(text) + 1;
    const std::int64_t needed = bytesPerNode + textBytes;
    // A three-byte string needs 40 + 4 bytes, so a 500-byte chunk takes eleven; with a twelfth,
    // nodes and strings would overlap.
    if (chunks.empty() || chunks.back().count * bytesPerNode + needed > stringTop) {
        const std::int64_t bytes = std::max(chunkSize, needed);
        if (maxBytes > 0 && totalBytes + bytes > maxBytes) return nullptr;
        if (!addChunk(bytes, "No more memory for StringVectorRBT!\n")) return nullptr;
    }

    StringChunk& chunk = chunks.back();
    stringTop -= textBytes;
    char* const copy = chunk.data.get() + stringTop;
    *std::copy(text.begin(), text.end(), copy) = '\0';
    return new (chunk.nodes() + chunk.count++)
        StringNode{.text = {copy, text.size()}, .index = count++};
}

bool StringVectorRBT::addChunk(std::int64_t bytes, const char* outOfMemoryMessage) {
    try {
        chunks.push_back(
            {.baseIndex = count, .data = std::make_unique_for_overwrite<char[]>(bytes)});
    } catch (const std::bad_alloc&) {
        std::fputs(outOfMemoryMessage, stderr);
        return false;
    }
    totalBytes += bytes;
    stringTop = bytes;
    return true;
}

int StringVectorRBT::indexOf(std::string_view text) const {
    for (const StringNode* node = root; node != nullptr;) {
        const std::strong_ordering order = compare(text, node->text);
        if (std::is_eq(order)) return node->index;
        node = std::is_lt(order) ? node->less : node->greater;
    }
    return -1;
}

std::string_view StringVectorRBT::getString(int index) const {
    // The cursor moves only forward, so a lower number restarts from the first chunk.
    if (chunks[cursorChunk].baseIndex > index) cursorChunk = 0;
    while (index >= chunks[cursorChunk].baseIndex + chunks[cursorChunk].count) ++cursorChunk;
    const StringChunk& chunk = chunks[cursorChunk];
    return chunk.nodes()[index - chunk.baseIndex].text;
}

void StringVectorRBT::freeChunks() {
    // Views from `getString` dangle from here on. `stringTop` may keep its old value, since
    // `store` tests for empty `chunks` first.
    chunks.clear();
    count = 0;
    totalBytes = 0;
    cursorChunk = 0;
    root = nullptr;
}
