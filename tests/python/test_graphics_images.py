"""Images and the drawing surface together: a Graphics over images read from
files and streams, its drawing saved and read back, images, GIF frames,
icons, metafiles and texture brushes drawn on a surface, resolution and
pixel formats seen by both."""
import io
import unittest

import image_support as files
import velmora.mirotal as mirotal
from surface_support import BLUE, EMPTY, RED, SurfaceTestCase, argb, colour, painted

Graphics, Bitmap, Icon, Image = mirotal.Graphics, mirotal.Bitmap, mirotal.Icon, mirotal.Image
ImageFormat, Metafile, PixelFormat = mirotal.imaging.ImageFormat, mirotal.imaging.Metafile, mirotal.imaging.PixelFormat

GREEN_PNG = [[(0, 255, 0, 255)] * 4 for _ in range(3)]


def png_stream(width, height, pixels):
    return io.BytesIO(files.png_bytes(width, height, pixels))


class SurfaceImagesTestCase(SurfaceTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.files = files.TempFiles()

    @classmethod
    def tearDownClass(cls):
        cls.files.close()
        super().tearDownClass()


class LoadedImagesTest(SurfaceImagesTestCase):

    def test_graphics_over_a_loaded_image(self):
        for label, image in (("Bitmap(stream)", Bitmap(png_stream(4, 3, GREEN_PNG))),
                             ("Image.from_file", Image.from_file(self.files.path("g.png", files.png_bytes(4, 3, GREEN_PNG)))),
                             ("Image.from_stream", Image.from_stream(png_stream(4, 3, GREEN_PNG)))):
            with self.subTest(label):
                with Graphics.from_image(image) as g:
                    g.fill_rectangle(self.brush, 1, 1, 2, 1)
                pixels = Bitmap(image)  # a copy of what the image holds now
                self.assertEqual([argb(pixels.get_pixel(x, 1)) for x in range(4)],
                                 [0xFF00FF00, RED, RED, 0xFF00FF00])
                self.assertEqual(argb(pixels.get_pixel(1, 0)), 0xFF00FF00)

    def test_drawing_saved_and_read_back(self):
        self.g.fill_rectangle(self.brush, 2, 3, 4, 5)
        self.g.draw_line(self.pen, 0, 15, 19, 15)
        for fmt in (ImageFormat.png, ImageFormat.bmp):
            with self.subTest(format=fmt.guid):
                stream = io.BytesIO()
                self.bitmap.save(stream, fmt)
                stream.seek(0)
                again = Bitmap(stream)
                self.assertEqual(again.raw_format.guid, fmt.guid)
                self.assertEqual((again.width, again.height), (self.SIZE, self.SIZE))
                self.assertEqual(painted(again, self.SIZE, self.SIZE), self.painted())
                self.assertEqual(argb(again.get_pixel(3, 4)), RED)
                self.assertEqual(argb(again.get_pixel(10, 15)), BLUE)

    def test_loaded_image_drawn_on_a_surface(self):
        image = Image.from_stream(png_stream(4, 3, GREEN_PNG))
        self.g.draw_image(image, 5, 6)
        self.assertEqual(self.painted(), {(x, y) for x in range(5, 9) for y in range(6, 9)})
        self.assertEqual(self.at(5, 6), 0xFF00FF00)
        self.g.draw_image(image, mirotal.Rectangle(0, 0, 8, 6))  # stretched twice
        self.assertEqual(self.at(7, 5), 0xFF00FF00)

    def test_current_gif_frame_is_drawn(self):
        palette = [(0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)]
        data = files.gif_bytes(2, 1, palette, [[[1, 1]], [[3, 3]]])
        image = Image.from_stream(io.BytesIO(data))
        self.assertEqual(image.get_frame_count(mirotal.imaging.FrameDimension.time), 2)
        self.g.draw_image(image, 0, 0)
        self.assertEqual(self.at(1, 0), RED)
        image.select_active_frame(mirotal.imaging.FrameDimension.time, 1)
        self.g.draw_image(image, 0, 0)
        self.assertEqual(self.at(1, 0), BLUE)

    def test_texture_brush_of_a_loaded_image(self):
        image = Bitmap(png_stream(2, 1, [[(0, 255, 0, 255), (0, 0, 255, 255)]]))
        with mirotal.TextureBrush(image) as brush:
            self.g.fill_rectangle(brush, 0, 0, 6, 1)
        self.assertEqual([self.at(x, 0) for x in range(7)],
                         [0xFF00FF00, BLUE, 0xFF00FF00, BLUE, 0xFF00FF00, BLUE, EMPTY])

    def test_metafile_draws_no_records(self):
        metafile = Metafile(io.BytesIO(files.emf_bytes()))
        self.g.draw_image(metafile, 0, 0)
        self.assertEqual(self.painted(), set())


class SharedModelTest(SurfaceImagesTestCase):

    def test_resolution_reaches_the_surface(self):
        bitmap = Bitmap(10, 10)
        bitmap.set_resolution(192.0, 48.0)
        with Graphics.from_image(bitmap) as g:
            self.assertEqual((g.dpi_x, g.dpi_y), (192.0, 48.0))
            g.page_unit = mirotal.GraphicsUnit.INCH
            g.fill_rectangle(self.brush, 0.0, 0.0, 0.025, 0.025)  # 4.8 device pixels at 192 dpi
        self.assertEqual(painted(bitmap, 10, 10), {(x, y) for x in range(5) for y in range(5)})

    def test_pixel_formats(self):
        self.assertEqual(PixelFormat.FORMAT_32BPP_ARGB, 17)
        self.assertEqual(self.bitmap.pixel_format, PixelFormat.FORMAT_32BPP_ARGB)
        with Graphics.from_image(Bitmap(2, 2, PixelFormat.FORMAT_24BPP_RGB)) as g:
            g.clear(colour(RED))
        for fmt in (PixelFormat.FORMAT_1BPP_INDEXED, PixelFormat.FORMAT_4BPP_INDEXED, PixelFormat.FORMAT_8BPP_INDEXED):
            with self.subTest(format=fmt):
                with self.assertRaisesRegex(RuntimeError, r"System\.Exception\): A Graphics object cannot be created "
                                                          r"from an image that has an indexed pixel format\."):
                    Graphics.from_image(Bitmap(2, 2, fmt))

    def test_copies_do_not_share_pixels(self):
        self.g.fill_rectangle(self.brush, 0, 0, 1, 1)
        copy = Bitmap(self.bitmap)
        clone = self.bitmap.clone()
        self.g.fill_rectangle(self.brush, 1, 0, 1, 1)
        for other in (copy, clone):
            self.assertEqual(argb(other.get_pixel(0, 0)), RED)
            self.assertEqual(argb(other.get_pixel(1, 0)), EMPTY)
        self.assertEqual(self.at(1, 0), RED)

    def test_graphics_follows_rotate_flip(self):
        bitmap = Bitmap(4, 2)
        with Graphics.from_image(bitmap) as g:
            g.fill_rectangle(self.brush, 0, 0, 1, 1)
            bitmap.rotate_flip(mirotal.RotateFlipType.ROTATE_90_FLIP_NONE)
            self.assertEqual((bitmap.width, bitmap.height), (2, 4))
            self.assertEqual(painted(bitmap, 2, 4), {(1, 0)})
            g.fill_rectangle(mirotal.SolidBrush(colour(BLUE)), 0, 3, 1, 1)
        self.assertEqual(argb(bitmap.get_pixel(0, 3)), BLUE)
        self.assertEqual(painted(bitmap, 2, 4), {(1, 0), (0, 3)})

    def test_disposed_image_is_refused(self):
        bitmap = Bitmap(2, 2)
        with bitmap:
            pass
        with self.assertRaisesRegex(RuntimeError, r"ArgumentException\): Parameter is not valid\."):
            Graphics.from_image(bitmap)
        with self.assertRaisesRegex(RuntimeError, r"ArgumentException\): Parameter is not valid\."):
            self.g.draw_image(bitmap, 0, 0)


class IconsTest(SurfaceImagesTestCase):

    def icon(self):
        small = [[(255, 0, 0, 255)] * 4 for _ in range(4)]
        return Icon(io.BytesIO(files.ico_bytes([(4, 4, files.png_bytes(4, 4, small))])))

    def test_draw_icon_stretched(self):
        self.g.draw_icon(self.icon(), mirotal.Rectangle(2, 2, 8, 8))
        self.assertEqual(self.painted(), {(x, y) for x in range(2, 10) for y in range(2, 10)})
        self.assertEqual(self.at(9, 9), RED)

    def test_draw_icon_at_its_size(self):
        self.g.draw_icon(self.icon(), 10, 1)
        self.assertEqual(self.painted(), {(x, y) for x in range(10, 14) for y in range(1, 5)})

    def test_draw_icon_unstretched_is_clipped(self):
        self.g.draw_icon_unstretched(self.icon(), mirotal.Rectangle(3, 3, 2, 10))
        self.assertEqual(self.painted(), {(x, y) for x in range(3, 5) for y in range(3, 7)})

    def test_null_icon(self):
        with self.assertRaisesRegex(RuntimeError, r"ArgumentNullException"):
            self.g.draw_icon(None, mirotal.Rectangle(0, 0, 1, 1))
        self.assertEqual(self.painted(), set())


if __name__ == "__main__":
    unittest.main()
