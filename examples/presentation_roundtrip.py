"""Makes a presentation with velmora.dudeze, saves it encrypted, loads it back
with its password, checks what came back and renders a thumbnail of its
first slide.

    tools/velmora.sh python examples/presentation_roundtrip.py deck.vlmp
"""
import datetime
import sys

from velmora import dudeze

PASSWORD = "example password"


def make():
    deck = dudeze.Presentation()
    props = deck.document_properties
    props.title = "Quarterly review"
    props.author = "Ada"
    props.created_time = datetime.datetime(2024, 4, 1, 9, 30, tzinfo=datetime.timezone.utc)
    props.set_custom_property_value("reviewed", True)
    props.set_custom_property_value("pages", 12)
    deck.first_slide_number = 3
    deck.slide_show_settings.loop = True
    deck.view_properties.last_view = dudeze.ViewType.SLIDE_SORTER_VIEW
    deck.slide_size.set_size(960.0, 540.0, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
    deck.protection_manager.encrypt(PASSWORD)
    return deck


def load(path):
    info = dudeze.PresentationFactory.instance.get_presentation_info(path)
    assert info.is_encrypted and info.check_password(PASSWORD)
    options = dudeze.LoadOptions()
    options.password = PASSWORD
    return dudeze.Presentation(path, options)


def main(path):
    with make() as deck:
        deck.save(path, dudeze.export.SaveFormat.PPTX)
    with load(path) as deck:
        props = deck.document_properties
        pages = [0]
        props.get_custom_property_value("pages", pages)
        assert (props.title, props.author, pages, deck.first_slide_number) == ("Quarterly review", "Ada", [12], 3)
        assert deck.slide_show_settings.loop
        assert deck.view_properties.last_view == dudeze.ViewType.SLIDE_SORTER_VIEW
        size = deck.slide_size.size
        thumbnail = deck.get_thumbnails(None, [1], 0.25, 0.25)[0]
        assert (size.width, size.height, thumbnail.width, thumbnail.height) == (960, 540, 240, 135)
        print("%s: '%s' by %s, created %s, first slide %d, encrypted: %s, thumbnail %dx%d"
              % (path, props.title, props.author, props.created_time.isoformat(), deck.first_slide_number,
                 deck.protection_manager.is_encrypted, thumbnail.width, thumbnail.height))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "deck.vlmp")
