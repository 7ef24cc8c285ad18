"""Buffered graphics: a context allocates a buffer over a target surface,
what is drawn on the buffer reaches the target's pixels only when it is
rendered, and buffers and contexts dispose in with statements."""
import unittest

import velmora.mirotal as mirotal
from surface_support import EMPTY, RED, SurfaceTestCase, colour

Ri = mirotal.Rectangle


class BufferedGraphicsTest(SurfaceTestCase):

    def test_render_onto_the_target(self):
        with mirotal.BufferedGraphicsContext() as context:
            with context.allocate(self.g, Ri(5, 5, 10, 10)) as buffer:
                surface = buffer.graphics
                self.assertIs(type(surface), mirotal.Graphics)
                self.assertIsNot(surface, buffer.graphics)
                # The buffer draws in the target's coordinates.
                surface.fill_rectangle(self.brush, 5, 5, 3, 3)
                self.assertEqual(self.at(6, 6), EMPTY)
                buffer.render()
                self.assertEqual(self.at(6, 6), RED)
                self.assertEqual(self.at(8, 8), EMPTY)
                other = mirotal.Bitmap(20, 20)
                buffer.render(target=mirotal.Graphics.from_image(other))
                self.assertEqual(other.get_pixel(7, 7).to_argb() & 0xFFFFFFFF, RED)
                buffer.render(None)
            with self.assertRaisesRegex(RuntimeError, "ObjectDisposedException"):
                buffer.render()
        with self.assertRaisesRegex(RuntimeError, "ObjectDisposedException"):
            context.allocate(self.g, Ri(0, 0, 1, 1))

    def test_argument_errors(self):
        context = mirotal.BufferedGraphicsContext()
        with self.assertRaises(TypeError) as caught:
            context.allocate(self.g, (0, 0, 100, 50))
        self.assertEqual(str(caught.exception), "argument should be Rectangle, not 'tuple'")
        with self.assertRaisesRegex(RuntimeError, "ArgumentNullException"):
            context.allocate(None, Ri(0, 0, 1, 1))
        with self.assertRaisesRegex(RuntimeError, "Parameter is not valid"):
            context.allocate(self.g, Ri(0, 0, 0, 1))
        buffer = context.allocate(self.g, Ri(0, 0, 2, 2))
        with self.assertRaises(TypeError) as caught:
            buffer.render(1)
        self.assertEqual(len(caught.exception.args[0]), 2)
        with self.assertRaises(TypeError):
            mirotal.BufferedGraphicsContext(1)
        for t in (mirotal.BufferedGraphics, mirotal.BufferedGraphicsManager):
            with self.assertRaises(TypeError) as caught:
                t()
            self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_maximum_buffer(self):
        context = mirotal.BufferedGraphicsContext()
        size = context.maximum_buffer
        self.assertEqual((size.width, size.height), (225, 96))
        context.maximum_buffer = mirotal.Size(200, 300)
        self.assertEqual((context.maximum_buffer.width, context.maximum_buffer.height), (200, 300))
        self.assertIsNot(context.maximum_buffer, context.maximum_buffer)
        with self.assertRaises(TypeError) as caught:
            context.maximum_buffer = mirotal.SizeF(1, 1)
        self.assertRegex(str(caught.exception), r"^argument should be Size, not '(velmora\.mirotal\.)?SizeF'$")
        with self.assertRaisesRegex(RuntimeError, "MaximumBuffer"):
            context.maximum_buffer = mirotal.Size(0, 5)
        self.assertEqual(context.maximum_buffer.width, 200)

    def test_current_context(self):
        first, second = mirotal.BufferedGraphicsManager.current, mirotal.BufferedGraphicsManager.current
        self.assertIs(type(first), mirotal.BufferedGraphicsContext)
        self.assertIsNot(first, second)
        first.maximum_buffer = mirotal.Size(300, 300)
        self.assertEqual(second.maximum_buffer.width, 300)
        first.maximum_buffer = mirotal.Size(225, 96)
        with first.allocate(self.g, Ri(0, 0, 4, 4)) as buffer:
            buffer.graphics.clear(colour(RED))
            buffer.render()
        self.assertEqual(self.at(3, 3), RED)
        self.assertEqual(self.at(4, 4), EMPTY)


if __name__ == "__main__":
    unittest.main()
