// The text model: a shape's text frame, its paragraphs and their portions,
// kept in the generated objects' properties and items under the .NET names
// ("TextFrame", "Paragraphs", "Portions", "Text", the formats), so that the
// document file, text extraction and the renderer see one tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::text {

using Gen = std::shared_ptr<gen::GenObject>;

inline constexpr const char* kTextFrame = "Velmora.Dudeze.TextFrame";
inline constexpr const char* kParagraph = "Velmora.Dudeze.Paragraph";
inline constexpr const char* kPortion = "Velmora.Dudeze.Portion";
inline constexpr const char* kParagraphs = "Velmora.Dudeze.ParagraphCollection";
inline constexpr const char* kPortions = "Velmora.Dudeze.PortionCollection";
inline constexpr const char* kPortionFormat = "Velmora.Dudeze.PortionFormat";
inline constexpr const char* kParagraphFormat = "Velmora.Dudeze.ParagraphFormat";
inline constexpr const char* kTextFrameFormat = "Velmora.Dudeze.TextFrameFormat";
inline constexpr const char* kTextStyle = "Velmora.Dudeze.TextStyle";

// A held object of `type` under `name`, made (and kept) when first read.
Gen sub_object(gen::GenObject& owner, const char* name, const char* type);
// What `effective` makes of `owner`'s `name`: of the one it holds, else of one
// made for the while and taken away again, so that a reader (the renderer)
// leaves the document as it was.
Gen effective_of(gen::GenObject& owner, const char* name, const char* type, Gen (*effective)(gen::GenObject&));

// A shape's text frame (null when it has none) and the one it gets.
Gen frame_of(const gen::GenObject& shape);
Gen ensure_frame(gen::GenObject& shape);

// A frame's paragraphs, a paragraph's portions (collections made when first
// read: a new frame holds one empty paragraph).
Gen paragraphs_of(gen::GenObject& frame);
Gen portions_of(gen::GenObject& paragraph);
std::vector<Gen> items_of(const gen::GenObject& collection);

std::u16string portion_text(const gen::GenObject& portion);
std::u16string paragraph_text(gen::GenObject& paragraph);
// The paragraphs' texts joined by "\r", as .NET gives a frame's text.
std::u16string frame_text(gen::GenObject& frame);

// Splits at "\r\n", "\r" and "\n" (a "\v" stays inside its paragraph); the
// first paragraph's and portion's formats carry over to every new one.
void set_frame_text(gen::GenObject& frame, const std::u16string& text);
// The new text goes into the first portion (its format kept), the others go.
void set_paragraph_text(gen::GenObject& paragraph, const std::u16string& text);

// An item to put into `collection`: the object itself when nobody owns it,
// else a copy (an object is in one collection at a time).
Gen placeable(const Gen& item, const gen::GenObject& collection);

// Formats equal by value (what they hold compared the same way; an unset
// format equals only another unset one).
bool same_format(const gen::GenObject* a, const gen::GenObject* b);
// Merges neighbouring portions whose formats are equal.
void join_portions(gen::GenObject& paragraph);

// Registers the makers of the format types (unset values read "not defined").
void register_text_types();

}  // namespace velmora::standin::text
