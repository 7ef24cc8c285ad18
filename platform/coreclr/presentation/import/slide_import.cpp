// The content of slides made from PDF pages and HTML documents.
#include "presentation/import/slide_import.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "drawing/images/image_codecs.h"
#include "drawing/images/image_limits.h"
#include "presentation/fill/colour_model.h"
#include "presentation/media/media_model.h"
#include "presentation/model/model.h"
#include "presentation/shapes/shapes_adjustments.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/text/text_model.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::import {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace sh = velmora::standin::shapes;
namespace tx = velmora::standin::text;
using Gen = std::shared_ptr<gen::GenObject>;

// Builds slide content from parts already read: a page's picture becomes one picture frame, and
// HTML blocks and images become a text box with a row of pictures. Blocks turn into paragraphs and
// runs into portions, which go into the box before it joins the slide. Every shape reaches the
// slide through place(), which sets its frame, id and name. Lengths are in points, measured from
// the slide's top left corner.
constexpr double kMargin = 36;                         // points round the content
constexpr double kTextShare = 0.55;                    // of the height, when images follow the text
// Indexed by heading level less one, so the table needs one size for each level from 1 to 6.
constexpr double kHeadingSizes[] = {40, 32, 28, 24, 22, 20};
constexpr double kTextSize = 18;
constexpr double kIndentPerLevel = 27;
constexpr int kMaxDepth = 8;  // paragraph depths .NET keeps: 0 to 8

// Puts `shape` at the end of the slide's shapes in the box, with its ids and name.
void place(gen::GenObject& slide, const Gen& shape, double x, double y, double width, double height,
           const char* name) {
    sh::set_frame(*shape, {x, y, width, height, 0, 0, 0});
    Gen shapes = model::collection(slide, prop::Shapes, "Velmora.Dudeze.ShapeCollection");
    shapes->add_item(ObjectPtr(shape));
    model::renew_shape_id(*shape);
    // Read after the renewal, so that the name carries the id the shape ends with: id 7 and
    // "TextBox" give "TextBox 7".
    uint32_t id = sh::unique_id(*shape);
    shape->set(prop::Name, utf8_to_utf16(std::string(name) + " " + std::to_string(id)));
}

// Works on a shape and on a line format alike, since each keeps its fill under the same property.
void no_fill(gen::GenObject& owner) {
    Gen fill = tx::sub_object(owner, prop::FillFormat, "Velmora.Dudeze.FillFormat");
    model::set(*fill, field::FillType, en::FillType::NoFill);
}

// `size` NaN: the portion keeps the size of its frame.
Gen portion_of(const html::Run& run, double size) {
    Gen portion = gen::make_object(tx::kPortion);
    model::set(*portion, field::Text, run.text);
    Gen format = tx::sub_object(*portion, prop::PortionFormat, tx::kPortionFormat);
    if (!std::isnan(size)) model::set(*format, field::FontHeight, size);
    // Only styles that are on get written. A run without them leaves the new portion's own values
    // alone, so it does not state an explicit "not bold".
    if (run.bold) format->set(prop::FontBold, en::NullableBool::True);
    if (run.italic) format->set(prop::FontItalic, en::NullableBool::True);
    if (run.underline) model::set(*format, field::FontUnderline, en::TextUnderlineType::Single);
    return portion;
}

// Makes one portion a run, then adds paragraph settings by kind: indent and bullet for a list
// item, space below for a heading, none for other blocks. A block with no runs still gives a
// paragraph.
Gen paragraph_of(const html::Block& block, bool sized) {
    Gen paragraph = gen::make_object(tx::kParagraph);
    bool heading = block.kind == html::Block::Kind::heading;
    // A heading level outside 1 to 6 takes the first size. Level 3 reads index 2, which is 28
    // points.
    double size = heading ? kHeadingSizes[(block.level >= 1 && block.level <= 6 ? block.level : 1) - 1] : kTextSize;
    // NaN tells portion_of to write no height.
    if (!sized) size = std::numeric_limits<double>::quiet_NaN();
    Gen portions = tx::portions_of(*paragraph);
    for (const html::Run& run : block.runs) portions->add_item(ObjectPtr(portion_of(run, size)));
    if (block.kind == html::Block::Kind::item) {
        Gen format = tx::sub_object(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat);
        // List levels count from 1 and depths from 0: level 1 gives depth 0, level 12 is held at
        // 8, and a level of 0 or less gives 0.
        int depth = std::clamp(block.level - 1, 0, kMaxDepth);
        format->set(prop::Depth, static_cast<int64_t>(depth));
        // The negative indent pulls the first line back from the margin, which leaves room for the
        // bullet. At depth 2 the margin is 27 * 3 = 81 and the indent -18, so the first line
        // starts at 63 and the others at 81.
        model::set(*format, field::MarginLeft, kIndentPerLevel * (depth + 1));
        model::set(*format, field::Indent, -kIndentPerLevel / 1.5);
        Gen bullet = tx::sub_object(*format, prop::Bullet, "Velmora.Dudeze.BulletFormat");
        bullet->set(prop::Type, block.numbered ? en::BulletType::Numbered : en::BulletType::Symbol);
    } else if (heading) {
        Gen format = tx::sub_object(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat);
        model::set(*format, field::SpaceAfter, 6.0);
    }
    return paragraph;
}

struct Box {
    double x, y, width, height;
};

// A picture frame showing `picture` (added to the document's images) in the box.
void add_picture_frame(gen::GenObject& document, gen::GenObject& slide, const Gen& picture, const Box& box) {
    // The collection and the frame are given the same picture object, so both speak of one image.
    model::collection(document, prop::Images, "Velmora.Dudeze.ImageCollection")->add_item(ObjectPtr(picture));
    Gen frame = gen::make_object("Velmora.Dudeze.PictureFrame");
    sh::set_shape_type(*frame, static_cast<int32_t>(en::ShapeType::Rectangle));
    model::set(*frame, field::Image, ObjectPtr(picture));
    place(slide, frame, box.x, box.y, box.width, box.height, prop::Picture);
}

// Draws nothing but text: fill and outline are both switched off. The box is filled first and
// placed last, so it joins the slide complete.
void add_text_box(gen::GenObject& slide, const std::vector<html::Block>& blocks, const Box& area) {
    Gen box = gen::make_object("Velmora.Dudeze.AutoShape");
    sh::set_shape_type(*box, static_cast<int32_t>(en::ShapeType::Rectangle));
    no_fill(*box);
    no_fill(*tx::sub_object(*box, prop::LineFormat, "Velmora.Dudeze.LineFormat"));
    // a text box's text is the theme's text colour, not the shape style's light one
    fill::set_scheme(*tx::sub_object(*tx::sub_object(*box, prop::ShapeStyle, "Velmora.Dudeze.ShapeStyle"), prop::FontColor,
                                     "Velmora.Dudeze.ColorFormat"),
                     en::SchemeColor::Text1);
    Gen frame = tx::ensure_frame(*box);
    Gen paragraphs = tx::paragraphs_of(*frame);
    std::vector<gen::Value> items;
    // The sizes are written (`true`), because the import chooses them here. The paragraphs keep
    // the order of the blocks.
    for (const Gen& paragraph : html_paragraphs(blocks, true)) items.emplace_back(ObjectPtr(paragraph));
    paragraphs->set_items(std::move(items));
    place(slide, box, area.x, area.y, area.width, area.height, "TextBox");
}

}  // namespace

std::vector<Gen> html_paragraphs(const std::vector<html::Block>& blocks, bool sized) {
    std::vector<Gen> paragraphs;
    for (const html::Block& block : blocks) paragraphs.push_back(paragraph_of(block, sized));
    return paragraphs;
}

void add_page_picture(gen::GenObject& document, gen::GenObject& slide, const pdf::PagePicture& page) {
    // The negated tests also turn away a NaN width or height, which `<= 0` would let through.
    if (page.png.empty() || !(page.width > 0) || !(page.height > 0)) return;
    add_picture_frame(document, slide, media::new_picture(page.png), {page.x, page.y, page.width, page.height});
}

void add_html_content(gen::GenObject& document, gen::GenObject& slide, const std::vector<html::Block>& blocks,
                      const std::vector<std::vector<uint8_t>>& images, double slide_width, double slide_height) {
    // One pixel budget for the import's images, taken by each image's
    // header before it is decoded (or by its size once decoded, for the
    // formats without a header check); an image past it is left out.
    std::vector<Gen> pictures;
    drawing::PixelBudget budget;
    for (const auto& data : images) {
        try {
            // The image is charged to a copy of the budget. If it then fails to decode, the copy
            // is dropped and the pixels stay free for the images after it.
            drawing::PixelBudget left = budget;
            bool checked = drawing::check_image_header(data, left);
            Gen picture = media::new_picture(data);
            // Without a header check nothing has been charged yet, so the decoded size is charged
            // instead. An image with no decoded form is skipped at no cost.
            if (!checked) {
                auto model = media::decoded_picture(*picture);
                if (!model) continue;
                left.take(model->width(), model->height());
            }
            pictures.push_back(std::move(picture));
            // The charge becomes final only here, once the picture is kept.
            budget = left;
        } catch (const DotNetException&) {
            // bytes no decoder reads, or pixels past the budget: the image is left out
        }
    }
    // A slide of 720 x 540 gives an area of 648 x 468 at (36, 36). A slide of 72 points or less in
    // either direction has no room inside the margins, so the whole slide is used.
    Box area{kMargin, kMargin, slide_width - 2 * kMargin, slide_height - 2 * kMargin};
    if (!(area.width > 0) || !(area.height > 0)) area = {0, 0, slide_width, slide_height};
    Box text = area, row = area;
    // The area is split only when there are both text and pictures; either one alone gets all of
    // it. With a height of 468 the text takes 257.4 and the row the other 210.6, from y = 293.4.
    if (!blocks.empty() && !pictures.empty()) {
        text.height = area.height * kTextShare;
        row.y = area.y + text.height;
        row.height = area.height - text.height;
    }
    if (!blocks.empty()) add_text_box(slide, blocks, text);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto model = media::decoded_picture(*pictures[i]);
        // A picture skipped here leaves its cell empty, because the cells are counted over all
        // kept pictures. The test also guards the divisions below against a zero size.
        if (!model || model->width() <= 0 || model->height() <= 0) continue;
        double cell = row.width / static_cast<double>(pictures.size());
        // The smaller ratio fits both directions, and small pictures are enlarged too. With three
        // pictures a cell is 648 / 3 = 216 wide; a 400 x 200 picture in a row 210.6 high gets
        // min(0.54, 1.053) = 0.54, so 216 x 108, centred with 51.3 above and below.
        double fit = std::min(cell / model->width(), row.height / model->height());
        double w = model->width() * fit, h = model->height() * fit;
        add_picture_frame(document, slide, pictures[i],
                          {row.x + cell * static_cast<double>(i) + (cell - w) / 2, row.y + (row.height - h) / 2, w, h});
    }
}

}  // namespace velmora::standin::import
