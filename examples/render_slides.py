"""Builds a small presentation with velmora.dudeze (slides on different
layouts, shapes of several kinds with text, a group, a connector, a picture
made with velmora.mirotal, a table and a chart), saves it as a PPTX
package, loads it back, checks what came back and writes each slide as a PNG
file and the whole presentation as a PDF document.

    tools/velmora.sh python examples/render_slides.py [OUTPUT_DIRECTORY]
"""
import io
import os
import sys

from velmora import dudeze, mirotal

T = dudeze.ShapeType
FILL = 0xFF4472C4  # the shape style's fill, as the slides draw it
ORANGE = 0xFFFFA500


def picture_bytes():
    """A PNG picture drawn with the drawing module: an orange disc on navy."""
    bitmap = mirotal.Bitmap(160, 120)
    with mirotal.Graphics.from_image(bitmap) as g:
        g.clear(mirotal.Color.navy)
        g.fill_ellipse(mirotal.SolidBrush(mirotal.Color.orange), 40, 20, 80, 80)
    stream = io.BytesIO()
    bitmap.save(stream, mirotal.imaging.ImageFormat.png)
    return stream.getvalue()


def make():
    deck = dudeze.Presentation()
    layouts = deck.layout_dudeze
    first = deck.dudeze[0]
    first.shapes.clear()
    shapes = first.shapes
    box = shapes.add_auto_shape(T.ROUND_CORNER_RECTANGLE, 60, 60, 220, 120)
    box.name = "Box"
    box.text_frame.text = "velmora\rslides"
    circle = shapes.add_auto_shape(T.ELLIPSE, 440, 300, 200, 160)
    circle.name = "Circle"
    link = shapes.add_connector(T.STRAIGHT_CONNECTOR1, 0, 0, 10, 10)
    link.start_shape_connected_to = box
    link.end_shape_connected_to = circle
    link.reroute()
    link.name = "Link"

    second = deck.dudeze.add_empty_slide(layouts[1 % len(layouts)])
    second.shapes.clear()
    group = second.shapes.add_group_shape()
    group.name = "Badge"
    group.shapes.add_auto_shape(T.FIVE_POINTED_STAR, 100, 100, 160, 160)
    group.shapes.add_auto_shape(T.RIGHT_ARROW, 300, 140, 200, 80)
    group.rotation = 20
    second.shapes.add_auto_shape(T.HEART, 560, 60, 120, 110).name = "Heart"
    image = deck.images.add_image(io.BytesIO(picture_bytes()))
    second.shapes.add_picture_frame(T.RECTANGLE, 440, 300, 240, 180, image).name = "Picture"

    third = deck.dudeze.add_empty_slide(layouts[len(layouts) - 1])
    third.shapes.clear()
    for i, kind in enumerate((T.TRIANGLE, T.DIAMOND, T.HEXAGON, T.OCTAGON, T.CHEVRON, T.PLUS)):
        shape = third.shapes.add_auto_shape(kind, 40 + 110 * i, 200, 90, 90)
        shape.rotation = 15 * i
    table = third.shapes.add_table(40, 340, [120, 120, 120], [30, 30])
    table.name = "Table"
    for row, texts in enumerate((("Shape", "Sides", "Turn"), ("Hexagon", "6", "30"))):
        for column, text in enumerate(texts):
            table.rows[row][column].text_frame.text = text

    fourth = deck.dudeze.add_empty_slide(layouts[len(layouts) - 1])
    fourth.shapes.clear()
    fourth.shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 60, 40, 600, 440).name = "Chart"
    return deck


def check(deck):
    assert len(deck.dudeze) == 4
    first, second, third, fourth = deck.dudeze
    assert [s.name for s in first.shapes] == ["Box", "Circle", "Link"]
    link = first.shapes[2]
    assert link.start_shape_connected_to.name == "Box" and link.end_shape_connected_to.name == "Circle"
    assert second.shapes[0].name == "Badge" and len(second.shapes[0].shapes) == 2
    assert second.shapes[0].rotation == 20
    assert [s.name for s in second.shapes] == ["Badge", "Heart", "Picture"]
    disc = second.get_thumbnail().get_pixel(560, 390).to_argb() & 0xFFFFFFFF
    assert disc == ORANGE, "%08X" % disc
    assert len(third.shapes) == 7
    table = third.shapes[6]
    assert [table.rows[1][c].text_frame.text for c in range(3)] == ["Hexagon", "6", "30"]
    chart = fourth.shapes[0]
    assert len(chart.chart_data.series) > 0 and len(chart.chart_data.categories) > 0
    assert first.shapes[0].text_frame.paragraphs[1].text == "slides"
    assert first.layout_slide.name != third.layout_slide.name
    picture = first.get_thumbnail()
    centre = picture.get_pixel(170, 120).to_argb() & 0xFFFFFFFF
    assert centre == FILL, "%08X" % centre


def main(directory):
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, "slides.pptx")
    with make() as deck:
        deck.save(path, dudeze.export.SaveFormat.PPTX)
    with open(path, "rb") as written:
        assert written.read(4) == b"PK\x03\x04"
    print("the presentation written as PPTX to %s" % os.path.abspath(path))
    with dudeze.Presentation(path) as deck:
        check(deck)
        for number, slide in enumerate(deck.dudeze, 1):
            name = os.path.join(directory, "slide-%d.png" % number)
            slide.get_thumbnail(1, 1).save(name, mirotal.imaging.ImageFormat.png)
            print("slide %d (%s, %d shapes) written to %s"
                  % (number, slide.layout_slide.name, len(slide.shapes), os.path.abspath(name)))
        pdf = os.path.join(directory, "slides.pdf")
        deck.save(pdf, dudeze.export.SaveFormat.PDF)
        with open(pdf, "rb") as written:
            assert written.read(5) == b"%PDF-"
        print("the presentation written as PDF to %s" % os.path.abspath(pdf))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "slides")
