"""Makes a presentation with velmora.dudeze whose first slide holds a frame of
every kind: a picture frame, an embedded and a linked sound, a linked video,
a linked OLE object, a zoom to a slide, a zoom to a section and a summary
zoom of the presentation's sections; saves it, loads it back and prints what
each frame kept.

    tools/velmora.sh python examples/frames_and_zooms.py deck.vlmp
"""
import io
import sys

from velmora import dudeze

SOUND = b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(24)


def make():
    deck = dudeze.Presentation()
    slides = deck.dudeze
    for _ in range(3):
        slides.add_empty_slide(slides[0].layout_slide)
    deck.sections.add_section("Introduction", slides[1])
    results = deck.sections.add_section("Results", slides[3])
    shapes = slides[0].shapes
    shapes.clear()
    picture = shapes.add_picture_frame(dudeze.ShapeType.ELLIPSE, 20, 20, 160, 120, None)
    picture.relative_scale_width = 0.5
    sound = shapes.add_audio_frame_embedded(200, 20, 40, 40, io.BytesIO(SOUND))
    sound.volume = dudeze.AudioVolumeMode.LOUD
    shapes.add_audio_frame_linked(260, 20, 40, 40, "music/theme.mp3")
    video = shapes.add_video_frame(320, 20, 160, 90, "clips/demo.mp4")
    video.full_screen_mode = True
    shapes.add_ole_object_frame(20, 160, 160, 90, "Excel.Sheet", "data/figures.xlsx").object_name = "Figures"
    shapes.add_zoom_frame(200, 160, 120, 68, slides[2]).transition_duration = 0.5
    shapes.add_section_zoom_frame(340, 160, 120, 68, results)
    summary = shapes.add_summary_zoom_frame(20, 280, 440, 120)
    summary.summary_zoom_collection[0].title = "Start here"
    return deck


def describe(shape):
    if isinstance(shape, dudeze.AudioFrame):
        return "embedded" if shape.embedded else "linked to %s" % shape.link_path_long
    if isinstance(shape, dudeze.VideoFrame):
        return "linked to %s, full screen %s" % (shape.link_path_long, shape.full_screen_mode)
    if isinstance(shape, dudeze.PictureFrame):
        return "%s, width scale %.1f" % (dudeze.ShapeType(shape.shape_type).name, shape.relative_scale_width)
    if isinstance(shape, dudeze.OleObjectFrame):
        return "%s (%s) linked to %s" % (shape.object_name, shape.object_prog_id, shape.link_file_name)
    if isinstance(shape, dudeze.ZoomFrame):
        return "zooms to slide %d" % shape.target_slide.slide_number
    if isinstance(shape, dudeze.SectionZoomFrame):
        return "zooms to section %s" % shape.target_section.name
    if isinstance(shape, dudeze.SummaryZoomFrame):
        return "sections " + ", ".join("%s (%s)" % (s.title, s.target_section.name)
                                       for s in shape.summary_zoom_collection)
    return ""


def main(path):
    # PPT: the stand-in's own document, which keeps every setting of these frames (a PPTX
    # package keeps the zooms, but not a picture's relative scale or a video's playback settings)
    make().save(path, dudeze.export.SaveFormat.PPT)
    back = dudeze.Presentation(path)
    for shape in back.dudeze[0].shapes:
        print("%-16s %s" % (type(shape).__name__, describe(shape)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "frames.vlmp")
