#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// A set of byte strings, numbered 0, 1, 2, ... in the order of their first insertion.
///
/// The strings are copied into chunks, one allocation each, and indexed by a red-black tree whose
/// nodes live in the same chunks: nodes grow up from a chunk's start and strings down from its end.
/// Nothing ever moves or is removed. Bytes compare as unsigned, and NUL is a byte like any other.
/// Even reading needs one thread at a time.
class StringVectorRBT {
public:
    // What `insert` answers for a string that was not there.
    static constexpr int added = -1;    ///< Its number is `size() - 1`.
    static constexpr int refused = -2;  ///< The limit or the memory allowed no further chunk.

    /// `maxBytes` limits all chunks together, if it is positive. A non-zero `extra` asks instead
    /// for a single chunk, with room for `maxBytes` nodes and `extra` bytes of strings.
    StringVectorRBT(int chunkSize, int maxBytes, int extra);

    /// The number of the equal string that is already stored, or `added`, or `refused`.
    int insert(std::string_view text);
    int insertBytes(const char* bytes, int length) {
        return insert({bytes, static_cast<std::size_t>(length)});
    }

    /// The number of the string, or -1.
    int indexOf(std::string_view text) const;

    /// Needs 0 <= `index` < `size()`. Takes constant time while the numbers ascend.
    std::string_view getString(int index) const;

    int size() const { return count; }

    /// Leaves the set empty.
    void freeChunks();

private:
    struct StringNode {
        std::string_view text;
        StringNode* less = nullptr;
        StringNode* greater = nullptr;
        int index = 0;
        bool red = true;
    };

    struct StringChunk {
        StringNode* nodes() const { return reinterpret_cast<StringNode*>(data.get()); }

        int count = 0;
        int baseIndex = 0;  ///< The number of its first string.
        std::unique_ptr<char[]> data;
    };

    /// `&StringNode::less` or `&StringNode::greater`, so that mirrored steps are written once.
    using Side = StringNode* StringNode::*;

    static bool isRed(const StringNode* node) { return node != nullptr && node->red; }
    static Side opposite(Side side);
    static void raiseChild(StringNode*& link, Side side);

    int insertAt(StringNode*& link, Side reachedBy, std::string_view text);
    StringNode* store(std::string_view text);
    bool addChunk(std::int64_t bytes, const char* outOfMemoryMessage);

    int count = 0;
    std::int64_t totalBytes = 0;
    std::vector<StringChunk> chunks;
    mutable std::size_t cursorChunk = 0;  ///< Where the last `getString` ended.
    StringNode* root = nullptr;
    std::int64_t stringTop = 0;  ///< The offset of the lowest string in the last chunk.
    std::int64_t chunkSize;
    std::int64_t maxBytes;
};
