"""Transition sounds in a PPTX package: the sound started (a medium of the
slide's part, its name, loop and built-in flag) or the playing sound
stopped, written in p:sndAc and read back."""
import io
import unittest
import zipfile

import velmora_support
from velmora import dudeze
from velmora.dudeze import export

show = dudeze.dudezehow
WAV = b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(range(40))


def deck(mode, **settings):
    p = dudeze.Presentation()
    transition = p.dudeze[0].slide_show_transition
    transition.type = show.TransitionType.FADE
    if mode == show.TransitionSoundMode.START_SOUND:
        transition.sound = p.audios.add_audio(WAV)
    transition.sound_mode = mode
    for name, value in settings.items():
        setattr(transition, name, value)
    return p


def saved(p):
    buffer = io.BytesIO()
    p.save(buffer, export.SaveFormat.PPTX)
    return buffer.getvalue()


CASES = [
    ("started", show.TransitionSoundMode.START_SOUND, {"sound_name": "applause.wav"},
     '<p:sndAc><p:stSnd><p:snd r:embed="'),
    ("looped, built in", show.TransitionSoundMode.START_SOUND,
     {"sound_name": "drum roll", "sound_loop": True, "sound_is_built_in": True}, '<p:stSnd loop="1">'),
    ("stopped", show.TransitionSoundMode.STOP_PREVOIUS_SOUND, {}, "<p:sndAc><p:endSnd/></p:sndAc>"),
]
READ = ["sound_mode", "sound_name", "sound_loop", "sound_is_built_in", "type"]


class TransitionSoundTest(velmora_support.LiveHandlesTestCase):
    def test_written_and_read_back(self):
        for case, mode, settings, written in CASES:
            with self.subTest(case=case):
                p = deck(mode, **settings)
                data = saved(p)
                with zipfile.ZipFile(io.BytesIO(data)) as package:
                    self.assertIn(written, package.read("ppt/slides/slide1.xml").decode())
                    media = [n for n in package.namelist() if n.startswith("ppt/media/")]
                    if mode == show.TransitionSoundMode.START_SOUND:
                        self.assertEqual([package.read(n) for n in media], [WAV])
                again = dudeze.Presentation(io.BytesIO(data))
                before, after = p.dudeze[0].slide_show_transition, again.dudeze[0].slide_show_transition
                for name in READ:
                    self.assertEqual(getattr(after, name), getattr(before, name), name)
                if mode == show.TransitionSoundMode.START_SOUND:
                    self.assertEqual(after.sound.binary_data, WAV)
                else:
                    self.assertIsNone(after.sound)
                del p, again, before, after


if __name__ == "__main__":
    unittest.main()
