// The stand-in's own small HTML reader: a document's headings, paragraphs
// and list items as blocks of formatted runs. It reads in one pass without
// recursion, keeps at most kMaxOpen elements open (deeper ones are read as
// text of the innermost kept one), stores no attribute value but an image's
// source (bounded), keeps at most kMaxBlocks blocks and kMaxRuns runs
// (text past them is left out), and ends an unterminated tag, comment or
// quoted value at the end of the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::standin::html {

constexpr std::size_t kMaxOpen = 256;
// Blocks of one document, and runs of all its blocks together.
constexpr std::size_t kMaxBlocks = 10000;
constexpr std::size_t kMaxRuns = 50000;

struct Run {
    std::u16string text;  // a line break inside a block is '\v'
    bool bold = false, italic = false, underline = false;
};

struct Block {
    enum class Kind { paragraph, heading, item };
    Kind kind = Kind::paragraph;
    int level = 0;          // a heading's 1 to 6; a list item's depth, from 1
    bool numbered = false;  // a list item of an ordered list
    std::vector<Run> runs;
};

// Images a document refers to that the reader keeps, and the longest
// source it keeps (longer ones are left out).
constexpr std::size_t kMaxImages = 16;
constexpr std::size_t kMaxSource = 2048;

struct Document {
    std::vector<Block> blocks;           // in the document's order; empty blocks left out
    std::vector<std::u16string> images;  // the `src` of its first kMaxImages images, as written
};

Document read(std::u16string_view document);

// The text of UTF-8 bytes (a byte-order mark dropped, bad sequences U+FFFD).
std::u16string decode_utf8(const std::vector<uint8_t>& bytes);

}  // namespace velmora::standin::html
