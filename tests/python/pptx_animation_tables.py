"""The effects of the PPTX animation suite's deck (target, type, subtype,
trigger, timing settings) and the time node attributes each is written
with."""
from velmora import dudeze

an = dudeze.animation
ET, ES, TT, RT = an.EffectType, an.EffectSubtype, an.EffectTriggerType, an.EffectRestartType

P = "http://schemas.openxmlformats.org/presentationml/2006/main"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"
NS = {"p": P}

# (target name, paragraph or None, type, subtype, trigger, timing settings, exit)
MAIN_EFFECTS = [
    ("Box", None, ET.FADE, ES.NONE, TT.ON_CLICK, {}, False),
    ("Oval", None, ET.FLY, ES.LEFT, TT.WITH_PREVIOUS, {"duration": 1.25, "trigger_delay_time": 0.5}, False),
    ("Box", None, ET.WIPE, ES.BOTTOM, TT.AFTER_PREVIOUS,
     {"accelerate": 0.25, "decelerate": 0.5, "repeat_count": 2.0, "auto_reverse": True, "restart": RT.NEVER}, False),
    ("Oval", None, ET.SPIN, ES.CLOCKWISE, TT.ON_CLICK, {"repeat_until_end_slide": True, "speed": 2.0}, False),
    ("Text", 1, ET.ZOOM, ES.IN, TT.ON_CLICK, {"repeat_until_next_click": True, "repeat_duration": 3.0}, False),
    ("Box", None, ET.DISSOLVE, ES.NONE, TT.AFTER_PREVIOUS, {"duration": 2.0}, True),
]
INTERACTIVE_EFFECTS = [
    ("Box", None, ET.APPEAR, ES.NONE, TT.ON_CLICK, {}, False),
    ("Text", 0, ET.SPLIT, ES.VERTICAL, TT.WITH_PREVIOUS, {"duration": 0.75}, False),
]

# The effect time nodes of the main sequence in order, as
# (presetID, presetClass, presetSubtype, nodeType, dur, start delay); and more
# attributes of some.
MAIN_NODES = [
    ("10", "entr", "0", "clickEffect", "500", "0"),
    ("2", "entr", "8", "withEffect", "1250", "500"),
    ("22", "entr", "4", "afterEffect", "500", "0"),
    ("8", "emph", None, "clickEffect", "500", "0"),
    ("23", "entr", "16", "clickEffect", "500", "0"),
    ("9", "exit", "0", "afterEffect", "2000", "0"),
]
NODE_ATTRIBUTES = [
    (2, {"accel": "25000", "decel": "50000", "repeatCount": "2000", "autoRev": "1", "restart": "never"}),
    (3, {"repeatCount": "indefinite", "spd": "200000"}),
    (4, {"repeatCount": "indefinite", "repeatDur": "3000"}),
]
# Click groups of the main sequence: the start delays of their steps.
MAIN_GROUPS = [["0", "1750"], ["0"], ["0", "500"]]
