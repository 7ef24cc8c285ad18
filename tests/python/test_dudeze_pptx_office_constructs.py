"""What PowerPoint 2013 to 365 writes beside the content velmora models, in
small decks of the forms it writes: newer frames in markup-compatibility
choices with the pictures older readers show (3-D models, ink, charts of
the chartex part, shapes of namespaces no reader here takes in), modern
comments, the actions of links and action buttons, tags, zooms, media,
slide sizes, guides and the parts of the presentation. Each deck loaded
and saved back keeps every part, element and attribute where it stood;
LibreOffice draws the re-save as the original, and velmora's thumbnails
draw what LibreOffice draws of the original (a fallback's picture where no
reader draws the choice)."""
import unittest

import office_support
import pptx_producer_support as producer
import test_dudeze_pptx_diagrams as diagrams

# name -> (the deck, its number of slides)
CONSTRUCTS = {
    "model_3d": (producer.model_3d_deck, 1),  # am3d:model3d in a choice, its picture the fallback
    "ink": (producer.ink_deck, 1),  # p:contentPart requiring p14, the picture PowerPoint drew the fallback
    "chartex": (producer.chartex_deck, 1),  # a waterfall of the chartex part, its picture the fallback
    "newer_choices": (producer.newer_choice_deck, 1),  # shapes requiring a14, at the top and in a group
    "modern_comments": (producer.modern_comments_deck, 1),
    "action_links": (producer.action_links_deck, 2),  # action buttons, jumps, a custom show, a program, a sound
    "tags": (producer.tagged_deck, 1),  # of a shape and of its slide
    "zooms": (producer.zoom_deck, 2),  # a slide zoom and a section zoom
    "wide_slide": (lambda: producer.slide_size_deck('cx="12192000" cy="6858000"'), 1),  # of no type
    "a4_slide": (lambda: producer.slide_size_deck('cx="9906000" cy="6858000" type="A4"'), 1),
    "guides": (producer.guides_deck, 1),  # a creation id and coloured guides
    "prompts": (lambda: producer.deck(producer.PLAIN_TREE, producer.non_visual_properties()), 1),  # hasCustomPrompt
    "video": (producer.video_timing_deck, 1),  # trimmed, its poster frame, its media node
    "transitions": (producer.modern_transitions_deck, 2),  # p14 and p15 in their choices
    "smartart": (diagrams.deck, 1),  # its drawing, colours and quick style
    "fonts": (producer.embedded_fonts_deck, 1),
    "legacy_comments": (producer.legacy_comments_deck, 1),  # commentAuthors, a threaded reply
    "presentation": (producer.presentation_settings_deck, 1),  # a photo album, kinsoku
    "protection": (producer.verifier_deck, 1),  # p:modifyVerifier
    "custom_shows": (producer.custom_show_deck, 2),
    "settings": (producer.settings_deck, 1),  # presProps and viewProps as written
}
# What a re-save does not keep yet: deck -> why.
KEPT_WHY = {}
# What velmora draws apart from LibreOffice yet: (deck, page) -> why.
DRAWN_APART = {("chartex", 1): "velmora draws the chart where LibreOffice draws the fallback's picture",
               ("zooms", 1): "velmora draws the zoomed slide where LibreOffice draws the fallback's picture"}
RESAVE_APART = {}


office_support.add_written_suites(globals(), CONSTRUCTS, "velmora-constructs-", KEPT_WHY, RESAVE_APART, DRAWN_APART)


if __name__ == "__main__":
    unittest.main()
