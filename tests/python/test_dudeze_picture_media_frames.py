"""Picture frames, audio and video frames, OLE object frames and legacy
diagrams: the types' shapes and bindings, the hosts their rows call, each
kind added through every form of the shape collection, what each keeps (a
picture frame's locks, type and scales; a medium's bytes and settings; an OLE
object's data and link), a legacy diagram's conversions, and all of it kept
through save and load."""
import io
import unittest

import velmora_support
from dudeze_frames_support import (OWN, REFERENCED, check_binding_order, check_members, check_missing_methods,
                                   check_types, property_bytes, set_property_bytes, shim_calls, standin)
from dudeze_generic_support import same_object_as
from dudeze_picture_media_frames_tables import (BINDING_COUNTS, BINDINGS, FOREIGN_ROWS, MEMBERS, TYPES)
from dudeze_shape_support import add_shape, box, dotnet
from velmora import dudeze
from velmora import mirotal

T = dudeze.ShapeType
SHIM_OF = {name: shim for name, (_, _, _, shim) in TYPES.items()}
MEDIUM = b"RIFF\x00\x01\x02\xff" + bytes(range(256)) * 3


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        check_types(self, TYPES)

    def test_members_in_table_order(self):
        check_members(self, MEMBERS, only=True)

    def test_frames_inherit_the_rest(self):
        for name in ("PictureFrame", "AudioFrame", "VideoFrame"):
            t = getattr(dudeze, name)
            self.assertTrue(issubclass(t, dudeze.GeometryShape))
            self.assertFalse(issubclass(t, dudeze.IPictureFrame))
            self.assertIs(t.get_geometry_paths, dudeze.GeometryShape.get_geometry_paths)
        # a video frame reaches the views its own table leaves out through its base
        self.assertIs(dudeze.VideoFrame.as_i_slide_component, vars(dudeze.PictureFrame)["as_i_slide_component"])
        for name in ("OleObjectFrame", "LegacyDiagram"):
            self.assertIs(getattr(dudeze, name).__base__, dudeze.GraphicalObject)


class BindingTest(unittest.TestCase):
    def test_binding_order(self):
        check_binding_order(self, TYPES, BINDINGS, BINDING_COUNTS)

    def test_missing_methods(self):
        media = ("PictureFrame", "AudioFrame", "VideoFrame", "IAudioFrame", "IVideoFrame")
        ole = ("OleObjectFrame", "IOleObjectFrame", "LegacyDiagram", "ILegacyDiagram")
        cases = [
            ((SHIM_OF["IPictureFrame"], "get_AsIGeometryShape"),
             dict(dict.fromkeys(media, REFERENCED), IPictureFrame=OWN)),
            ((SHIM_OF["PictureFrame"], "get_PictureFormat"),
             {"PictureFrame": OWN, "AudioFrame": REFERENCED, "VideoFrame": REFERENCED}),
            ((SHIM_OF["IAudioFrame"], "get_AsIPictureFrame"), {"IAudioFrame": OWN, "AudioFrame": REFERENCED}),
            ((SHIM_OF["VideoFrame"], "set_EmbeddedVideo"), {"VideoFrame": OWN}),
            ((SHIM_OF["OleObjectFrame"], "set_UpdateAutomatic"), {"OleObjectFrame": OWN}),
            # a class's validity does not consult its own interface here
            ((SHIM_OF["IOleObjectFrame"], "get_AsIGraphicalObject"), {"IOleObjectFrame": OWN}),
            ((SHIM_OF["LegacyDiagram"], "call_000_ConvertToSmartArt"), {"LegacyDiagram": OWN}),
            (("WrpNs_Velmora.WrpNs_Dudeze.WrpCs_IGraphic_DD2836A9", "get_AsIShape"), dict.fromkeys(ole, REFERENCED)),
        ]
        check_missing_methods(self, TYPES, cases)


class Deck(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A new presentation with an empty first slide."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.shapes = self.deck.dudeze[0].shapes
        self.shapes.clear()

    def tearDown(self):
        del self.deck, self.shapes
        super().tearDown()

    def medium(self, type_name):
        """A new .NET medium (an image, audio or video) holding MEDIUM."""
        medium = dotnet(type_name)
        set_property_bytes(medium, "BinaryData", MEDIUM)
        return medium


class AddTest(Deck):
    def test_every_form_makes_its_class(self):
        s = self.shapes
        image = lambda: self.medium("Velmora.Dudeze.PPImage")
        forms = [  # (form, class, index, property read, its value)
            (lambda: s.add_picture_frame(T.ELLIPSE, 1, 2, 3, 4, image()), dudeze.PictureFrame, -1, "shape_type",
             T.ELLIPSE),
            (lambda: s.insert_picture_frame(0, T.RECTANGLE, 1, 2, 3, 4, None), dudeze.PictureFrame, 0, "shape_type",
             T.RECTANGLE),
            (lambda: s.add_audio_frame_embedded(1, 2, 3, 4, io.BytesIO(MEDIUM)), dudeze.AudioFrame, -1, "embedded",
             True),
            (lambda: s.insert_audio_frame_embedded(1, 1, 2, 3, 4, io.BytesIO(MEDIUM)), dudeze.AudioFrame, 1,
             "embedded", True),
            (lambda: s.add_audio_frame_embedded(1, 2, 3, 4, audio=self.medium("Velmora.Dudeze.Audio")),
             dudeze.AudioFrame, -1, "embedded", True),
            (lambda: s.insert_audio_frame_embedded(0, 1, 2, 3, 4, audio=None), dudeze.AudioFrame, 0, "embedded",
             False),
            (lambda: s.add_audio_frame_cd(1, 2, 3, 4), dudeze.AudioFrame, -1, "embedded", False),
            (lambda: s.insert_audio_frame_cd(2, 1, 2, 3, 4), dudeze.AudioFrame, 2, "link_path_long", ""),
            (lambda: s.add_audio_frame_linked(1, 2, 3, 4, "a.wav"), dudeze.AudioFrame, -1, "link_path_long", "a.wav"),
            (lambda: s.insert_audio_frame_linked(1, 1, 2, 3, 4, "b.wav"), dudeze.AudioFrame, 1, "link_path_long",
             "b.wav"),
            (lambda: s.add_video_frame(1, 2, 3, 4, "clip.mp4"), dudeze.VideoFrame, -1, "link_path_long", "clip.mp4"),
            (lambda: s.add_video_frame(1, 2, 3, 4, video=None), dudeze.VideoFrame, -1, "embedded_video", None),
            (lambda: s.insert_video_frame(0, 1, 2, 3, 4, "c.mp4"), dudeze.VideoFrame, 0, "link_path_long", "c.mp4"),
            (lambda: s.add_ole_object_frame(1, 2, 3, 4, "Excel.Sheet", "C:\\docs\\book.xlsx"), dudeze.OleObjectFrame,
             -1, "object_prog_id", "Excel.Sheet"),
            (lambda: s.insert_ole_object_frame(0, 1, 2, 3, 4, "Word.Document", "/tmp/a.docx"),
             dudeze.OleObjectFrame, 0, "link_file_name", "a.docx"),
            (lambda: s.add_ole_object_frame(1, 2, 3, 4, dotnet("Velmora.Dudeze.DOM.Ole.OleEmbeddedDataInfo")),
             dudeze.OleObjectFrame, -1, "is_object_link", False),
            (lambda: s.insert_ole_object_frame(1, 1, 2, 3, 4, None), dudeze.OleObjectFrame, 1, "embedded_data",
             None),
        ]
        for form, cls, index, prop, value in forms:
            with self.subTest(form=forms.index((form, cls, index, prop, value))):
                frame = form()
                self.assertIs(type(frame), cls)
                self.assertEqual(self.shapes[index], frame)
                self.assertEqual((frame.x, frame.y, frame.width, frame.height), (1, 2, 3, 4))
                self.assertEqual(getattr(frame, prop), value)


class PictureTest(Deck):
    def setUp(self):
        super().setUp()
        self.frame = self.shapes.add_picture_frame(T.RECTANGLE, 10, 20, 30, 40, None)

    def tearDown(self):
        del self.frame
        super().tearDown()

    def test_rows_call_their_hosts(self):
        views = {"PictureFrame": self.frame, "IPictureFrame": same_object_as(dudeze.IPictureFrame, self.frame)}
        for (name, prop), call in FOREIGN_ROWS.items():
            if name in views:
                with self.subTest(name=name, prop=prop):
                    standin.journal_clear()
                    getattr(views[name], prop)
                    self.assertEqual(shim_calls()[0], call)
        standin.journal_clear()
        views["IPictureFrame"].relative_scale_width
        self.assertEqual(shim_calls()[0], (SHIM_OF["IPictureFrame"], "get_RelativeScaleWidth"))

    def test_locks_type_scales_and_format(self):
        f = self.frame
        self.assertIs(type(f.shape_lock), dudeze.PictureFrameLock)
        self.assertEqual(f.shape_lock, f.picture_frame_lock)
        f.picture_frame_lock.aspect_ratio_locked = True
        self.assertTrue(f.shape_lock.aspect_ratio_locked)
        self.assertEqual((type(f.shape_type), f.shape_type), (int, T.RECTANGLE))
        for value in (T.ELLIPSE, int(T.DONUT)):
            f.shape_type = value
            self.assertEqual(f.shape_type, value)
        self.assertEqual((f.relative_scale_width, f.relative_scale_height), (1.0, 1.0))
        f.relative_scale_width, f.relative_scale_height = 0.1, 2
        self.assertEqual((f.relative_scale_width, f.relative_scale_height), (0.10000000149011612, 2.0))
        with self.assertRaises(TypeError):
            f.relative_scale_width = "wide"
        self.assertIs(type(f.picture_format), dudeze.PictureFillFormat)
        self.assertEqual(f.picture_format, f.picture_format)
        # the two views of one frame do not compare equal
        self.assertNotEqual(f, same_object_as(dudeze.IPictureFrame, f))
        self.assertIs(type(f.as_i_geometry_shape), dudeze.PictureFrame)

    def test_the_image_is_the_formats_picture(self):
        image = self.medium("Velmora.Dudeze.PPImage")
        frame = self.shapes.add_picture_frame(T.RECTANGLE, 0, 0, 10, 10, image)
        picture = frame.picture_format.picture
        self.assertEqual((type(picture), picture.image), (dudeze.Picture, image))
        self.assertEqual(property_bytes(frame.picture_format.picture.image, "BinaryData"), MEDIUM)
        other = self.medium("Velmora.Dudeze.PPImage")
        frame.picture_format.picture.image = other
        self.assertEqual(frame.picture_format.picture.image, other)

    def test_the_slide_shows_the_picture_whichever_way_it_is_held(self):
        bitmap = mirotal.Bitmap(8, 8)
        with mirotal.Graphics.from_image(bitmap) as g:
            g.clear(mirotal.Color.red)
        png = io.BytesIO()
        bitmap.save(png, mirotal.imaging.ImageFormat.png)
        image = self.deck.images.add_image(png.getvalue())
        frame = self.shapes.add_picture_frame(T.RECTANGLE, 100, 100, 200, 200, image)
        slide = self.deck.dudeze[0]

        def centre():
            c = slide.get_thumbnail(1, 1).get_pixel(200, 200)
            return c.r, c.g, c.b

        self.assertEqual(centre(), (255, 0, 0))
        frame.picture_format.picture  # the image moves into the picture format
        self.assertEqual(centre(), (255, 0, 0))

    def test_refused_construction(self):
        for name in ("PictureFrame", "IPictureFrame"):
            with self.assertRaises(TypeError) as caught:
                getattr(dudeze, name)()
            self.assertEqual(str(caught.exception), "type has no available constructor")


class MediaTest(Deck):
    def test_embedded_audio_reports_its_content_type(self):
        for data, expected in ((b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(40), "audio/wav"),
                               (b"ID3\x04" + bytes(60), "audio/mpeg"),
                               (MEDIUM, "application/octet-stream")):
            with self.subTest(expected=expected):
                audio = self.shapes.add_audio_frame_embedded(0, 0, 50, 50, io.BytesIO(data)).embedded_audio
                self.assertEqual((audio.content_type, audio.binary_data), (expected, data))

    def test_embedded_audio_keeps_its_bytes(self):
        stream = io.BytesIO(b"skipped" + MEDIUM)
        stream.seek(7)
        frame = self.shapes.add_audio_frame_embedded(0, 0, 50, 50, stream)
        audio = frame.embedded_audio
        self.assertIs(type(audio), dudeze.Audio)
        self.assertEqual((property_bytes(audio, "BinaryData"), audio.binary_data), (MEDIUM, MEDIUM))
        self.assertEqual(frame.embedded_audio, audio)
        # the medium is the presentation's: its audios list it
        self.assertEqual(list(self.deck.audios), [audio])
        frame.embedded_audio = None
        self.assertEqual((frame.embedded_audio, frame.embedded), (None, False))
        given = self.medium("Velmora.Dudeze.Audio")
        frame.embedded_audio = given
        self.assertEqual((frame.embedded_audio, frame.embedded), (given, True))

    def test_video_medium(self):
        video = self.medium("Velmora.Dudeze.Video")
        frame = self.shapes.add_video_frame(0, 0, 50, 50, video)
        self.assertEqual(property_bytes(frame.embedded_video, "BinaryData"), MEDIUM)
        linked = self.shapes.add_video_frame(0, 0, 50, 50, "movie.mp4")
        self.assertIsNone(linked.embedded_video)
        linked.embedded_video = video
        self.assertEqual(linked.embedded_video, video)

    def test_settings(self):
        audio = self.shapes.add_audio_frame_cd(0, 0, 10, 10)
        video = self.shapes.add_video_frame(0, 0, 10, 10, "v.mp4")
        self.assertEqual((audio.volume, audio.play_mode), (dudeze.AudioVolumeMode.MEDIUM,
                                                           dudeze.AudioPlayModePreset.ON_CLICK))
        self.assertEqual((video.volume, video.play_mode), (dudeze.AudioVolumeMode.MEDIUM,
                                                           dudeze.VideoPlayModePreset.ON_CLICK))
        cases = [  # (frame, property, value)
            (audio, "volume", dudeze.AudioVolumeMode.LOUD), (audio, "volume", int(dudeze.AudioVolumeMode.MUTE)),
            (audio, "play_mode", dudeze.AudioPlayModePreset.AUTO), (audio, "audio_cd_start_track", 3),
            (audio, "audio_cd_end_track_time", 90000), (audio, "play_loop_mode", True),
            (audio, "play_across_dudeze", True), (audio, "rewind_audio", True), (audio, "hide_at_showing", True),
            (audio, "link_path_long", "song.mp3"), (video, "volume", dudeze.AudioVolumeMode.LOW),
            (video, "play_mode", dudeze.VideoPlayModePreset.AUTO), (video, "full_screen_mode", True),
            (video, "rewind_video", True), (video, "play_loop_mode", True), (video, "link_path_long", "w.mp4"),
        ]
        for frame, prop, value in cases:
            with self.subTest(prop=prop, value=value):
                setattr(frame, prop, value)
                self.assertEqual(getattr(frame, prop), value)
                self.assertIs(type(getattr(frame, prop)), type(value) if type(value) in (bool, str) else int)
        with self.assertRaises(TypeError):
            audio.play_loop_mode = 1
        with self.assertRaises(TypeError):
            audio.volume = "loud"
        with self.assertRaises(AttributeError):
            audio.embedded = True
        audio.link_path_long = None
        self.assertIs(type(audio.as_i_picture_frame), dudeze.AudioFrame)
        self.assertIs(type(video.as_i_picture_frame), dudeze.VideoFrame)
        self.assertIs(type(video.as_i_slide_component), dudeze.VideoFrame)
        self.assertIs(type(audio.shape_lock), dudeze.PictureFrameLock)


class OleTest(Deck):
    def test_embedded_data_and_names(self):
        frame = self.shapes.add_ole_object_frame(0, 0, 80, 60, None)
        self.assertEqual((frame.embedded_data, frame.embedded_file_name, frame.embedded_file_label), (None,) * 3)
        info = dotnet("Velmora.Dudeze.DOM.Ole.OleEmbeddedDataInfo")
        frame.set_embedded_data(info)
        self.assertEqual(frame.embedded_data, info)
        other = dotnet("Velmora.Dudeze.DOM.Ole.OleEmbeddedDataInfo")
        self.assertIsNone(frame.set_embedded_data(embedded_data=other))
        self.assertEqual(frame.embedded_data, other)
        self.assertEqual((frame.embedded_file_name, frame.embedded_file_label), ("oleObject", "oleObject"))
        frame.object_name = "Budget"
        self.assertEqual(frame.embedded_file_label, "Budget")
        self.assertFalse(frame.is_object_link)
        self.assertDotNetError("System.ArgumentNullException", frame.set_embedded_data, None)
        for bad in ((), (info, info)):
            with self.assertRaises(TypeError):
                frame.set_embedded_data(*bad)
        with self.assertRaises(TypeError):
            frame.set_embedded_data(data=info)
        with self.assertRaises(TypeError):
            frame.set_embedded_data(frame)
        self.assertIs(type(frame.substitute_picture_format), dudeze.PictureFillFormat)
        self.assertIs(type(frame.as_i_graphical_object), dudeze.OleObjectFrame)
        self.assertIs(type(frame.shape_lock), dudeze.GraphicalObjectLock)

    def test_links_and_settings(self):
        frame = self.shapes.add_ole_object_frame(0, 0, 80, 60, "Excel.Sheet", "C:\\docs\\book.xlsx")
        self.assertEqual((frame.is_object_link, frame.link_file_name, frame.link_path_long),
                         (True, "book.xlsx", "C:\\docs\\book.xlsx"))
        for prop, value in (("substitute_picture_title", "Sheet"), ("object_name", "Plan"),
                            ("object_prog_id", "Excel.Sheet.12"), ("is_object_icon", True),
                            ("update_automatic", True), ("link_path_long", "/srv/x.xls")):
            with self.subTest(prop):
                setattr(frame, prop, value)
                self.assertEqual(getattr(frame, prop), value)
        self.assertEqual(frame.link_file_name, "x.xls")
        frame.object_prog_id = None
        for prop in ("is_object_link", "link_file_name", "embedded_file_name", "embedded_data"):
            with self.assertRaises(AttributeError):
                setattr(frame, prop, None)


class LegacyDiagramTest(Deck):
    def test_conversions_take_the_diagrams_place(self):
        first = self.shapes.add_auto_shape(T.RECTANGLE, 0, 0, 10, 10)
        for convert, cls in (("convert_to_group_shape", dudeze.GroupShape),
                             ("convert_to_smart_art", dudeze.smartart.SmartArt)):
            with self.subTest(convert):
                diagram = add_shape(self.shapes, "Velmora.Dudeze.LegacyDiagram", frame=(5, 6, 70, 80))
                diagram.name = "Old"
                self.assertIs(type(self.shapes[1]), dudeze.LegacyDiagram)
                made = getattr(diagram, convert)()
                self.assertIs(type(made), cls)
                self.assertEqual((box(made), made.name, len(self.shapes)), ((5, 6, 70, 80), "Old", 2))
                self.assertEqual((self.shapes[0], self.shapes[1]), (first, made))
                self.assertNotEqual(made.unique_id, 0)
                self.shapes.remove(made)
        with self.assertRaises(TypeError):
            dotnet("Velmora.Dudeze.LegacyDiagram").convert_to_smart_art(1)
        loose = dotnet("Velmora.Dudeze.LegacyDiagram")
        self.assertIs(type(loose.convert_to_group_shape()), dudeze.GroupShape)


class SaveLoadTest(Deck):
    def test_every_kind_is_kept(self):
        s = self.shapes
        picture = s.add_picture_frame(T.ELLIPSE, 1, 2, 30, 40, self.medium("Velmora.Dudeze.PPImage"))
        picture.relative_scale_width = 0.5
        picture.picture_frame_lock.aspect_ratio_locked = True
        audio = s.add_audio_frame_embedded(5, 5, 20, 20, io.BytesIO(MEDIUM))
        audio.volume = dudeze.AudioVolumeMode.LOUD
        cd = s.add_audio_frame_cd(0, 0, 5, 5)
        cd.audio_cd_start_track = 4
        video = s.add_video_frame(0, 0, 50, 50, self.medium("Velmora.Dudeze.Video"))
        video.full_screen_mode = True
        linked = s.add_video_frame(0, 0, 50, 50, "movie.mp4")
        ole = s.add_ole_object_frame(0, 0, 80, 60, "Excel.Sheet", "C:\\docs\\book.xlsx")
        ole.object_name = "Plan"
        embedded = s.add_ole_object_frame(0, 0, 80, 60, dotnet("Velmora.Dudeze.DOM.Ole.OleEmbeddedDataInfo"))
        add_shape(s, "Velmora.Dudeze.LegacyDiagram")
        buffer = io.BytesIO()
        self.deck.save(buffer, dudeze.export.SaveFormat.PPT)  # a package holds no legacy diagram
        buffer.seek(0)
        back = dudeze.Presentation(buffer).dudeze[0].shapes
        self.assertEqual([type(x) for x in back], [type(x) for x in s])
        p, a, c, v, l, o, e = back[:7]
        self.assertEqual((p.shape_type, p.relative_scale_width, p.shape_lock.aspect_ratio_locked), (T.ELLIPSE, 0.5, True))
        self.assertEqual((a.volume, property_bytes(a.embedded_audio, "BinaryData")),
                         (dudeze.AudioVolumeMode.LOUD, MEDIUM))
        self.assertEqual((c.audio_cd_start_track, c.embedded), (4, False))
        self.assertEqual((v.full_screen_mode, property_bytes(v.embedded_video, "BinaryData")), (True, MEDIUM))
        self.assertEqual((l.link_path_long, l.embedded_video), ("movie.mp4", None))
        self.assertEqual((o.object_prog_id, o.object_name, o.link_file_name, o.is_object_link),
                         ("Excel.Sheet", "Plan", "book.xlsx", True))
        self.assertIs(type(e.embedded_data), dudeze.dom.ole.OleEmbeddedDataInfo)
        del p, a, c, v, l, o, e, back, embedded


if __name__ == "__main__":
    unittest.main()
