"""Saving a presentation as an animated GIF: a frame per shown slide at the
frame size, each with its delay, cross-fade frames into a slide entered
with a transition, looping forever; read back by the file's own blocks."""
import io
import os
import shutil
import tempfile
import unittest

import velmora_support
from export_readers import read_gif, sample_deck, stray_share
from velmora import dudeze, mirotal

export = dudeze.export
how = dudeze.dudezehow


class GifExportTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.deck = sample_deck()

    def tearDown(self):
        del self.deck

    def saved(self, *args):
        stream = io.BytesIO()
        if args and isinstance(args[0], list):
            self.deck.save(stream, args[0], export.SaveFormat.GIF, *args[1:])
        else:
            self.deck.save(stream, export.SaveFormat.GIF, *args)
        return read_gif(stream.getvalue())

    def options(self, **settings):
        options = export.GifOptions()
        options.frame_size = mirotal.Size(96, 72)
        for name, value in settings.items():
            setattr(options, name, value)
        return options

    def test_frames_and_delays(self):
        cases = [("defaults", None, [100, 100]),
                 ("hidden exported", dict(export_hidden_dudeze=True), [100, 100, 100]),
                 ("default delay", dict(default_delay=250), [25, 25]),
                 ("chosen slides", ([2],), [100])]
        for label, settings, delays in cases:
            with self.subTest(label):
                if settings is None:
                    gif = self.saved()
                    size = (960, 720)
                elif isinstance(settings, tuple):
                    gif = self.saved(settings[0], self.options())
                    size = (96, 72)
                else:
                    gif = self.saved(self.options(**settings))
                    size = (96, 72)
                self.assertEqual(gif["size"], size)
                self.assertEqual(gif["loop"], 0)
                self.assertEqual([f["delay"] for f in gif["frames"]], delays)
                self.assertTrue(all(f["size"] == size for f in gif["frames"]))

    def test_slide_advance_time_counts(self):
        transition = self.deck.dudeze[1].slide_show_transition
        transition.advance_after_time = 3000
        gif = self.saved(self.options(default_delay=500))
        self.assertEqual([f["delay"] for f in gif["frames"]], [50, 50])  # not advancing after a time
        transition.advance_after = True
        gif = self.saved(self.options(default_delay=500))
        self.assertEqual([f["delay"] for f in gif["frames"]], [50, 300])
        del transition

    def test_transition_frames_cross_fade(self):
        transition = self.deck.dudeze[1].slide_show_transition
        transition.type = int(how.TransitionType.FADE)
        transition.speed = int(how.TransitionSpeed.FAST)  # half a second
        del transition
        cases = [(10, [100] + [10] * 4 + [100]), (0, [100, 100]), (4, [100, 25, 100])]
        for fps, delays in cases:
            with self.subTest(fps=fps):
                gif = self.saved(self.options(transition_fps=fps))
                self.assertEqual([f["delay"] for f in gif["frames"]], delays)
        gif = self.saved(self.options(transition_fps=10))
        frames = [f["pixels"]() for f in gif["frames"]]
        # The middle of the ellipse darkens step by step from the first slide's white.
        ys, xs = 36, 40
        fade = [sum(frames[i][ys][xs]) for i in range(1, 6)]
        self.assertEqual(fade, sorted(fade, reverse=True))
        self.assertGreater(fade[0], fade[-1] + 100)

    def test_first_frame_is_the_thumbnail(self):
        gif = self.saved(self.options(frame_size=mirotal.Size(240, 180)))
        rows = gif["frames"][0]["pixels"]()
        image = self.deck.dudeze[0].get_thumbnail(mirotal.Size(240, 180))
        self.assertLess(stray_share(image, lambda x, y: rows[y][x], 240, 180, 6, tolerance=48), 0.03)
        # Flat colours keep their exact values through the colour table: the
        # page's background and the rectangle's fill.
        for x, y in ((230, 170), (100, 60)):
            argb = image.get_pixel(x, y).to_argb() & 0xFFFFFFFF
            self.assertEqual(rows[y][x], (argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF), (x, y))
        del image

    def test_refused_settings_and_targets(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, True)
        path = os.path.join(folder, "deck.gif")
        cases = [("empty frame", dict(frame_size=mirotal.Size(0, 72)), "System.ArgumentException"),
                 ("huge frame", dict(frame_size=mirotal.Size(40000, 72)), "System.ArgumentException"),
                 ("negative delay", dict(default_delay=-1), "System.ArgumentOutOfRangeException"),
                 ("negative rate", dict(transition_fps=-5), "System.ArgumentOutOfRangeException"),
                 ("no slide shown", dict(slides=[3]), "System.InvalidOperationException")]
        for label, settings, exception in cases:
            with self.subTest(label):
                slides = settings.pop("slides", None)
                args = (path, slides) if slides else (path,)
                self.assertDotNetError(exception, self.deck.save, *args, export.SaveFormat.GIF, self.options(**settings))
                self.assertFalse(os.path.exists(path))
        self.assertDotNetError("System.IO.IOException", self.deck.save, os.path.join(folder, "no", "deck.gif"),
                               export.SaveFormat.GIF)
        self.deck.save(path, export.SaveFormat.GIF, self.options())
        with open(path, "rb") as f:
            self.assertEqual(len(read_gif(f.read())["frames"]), 2)
        closed = io.BytesIO()
        closed.close()
        with self.assertRaises(Exception):
            self.deck.save(closed, export.SaveFormat.GIF)


if __name__ == "__main__":
    unittest.main()
