"""The slide show transition and its transition values: the member tables of
the dudezehow types, copied from their contract (names and orders as it
gives them), and the stand-in's choice of value kind per transition type."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
NS = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_DudezEhow."
ROOT_SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_IDudezEh_882B8B06"

# The transition's properties in table order: Python name, .NET name, writable.
TRANSITION_PROPERTIES = [
    ("sound", "Sound", True),
    ("sound_mode", "SoundMode", True),
    ("sound_loop", "SoundLoop", True),
    ("advance_on_click", "AdvanceOnClick", True),
    ("advance_after", "AdvanceAfter", True),
    ("advance_after_time", "AdvanceAfterTime", True),
    ("speed", "Speed", True),
    ("value", "Value", False),
    ("type", "Type", True),
    ("sound_is_built_in", "SoundIsBuiltIn", True),
    ("sound_name", "SoundName", True),
]

# The delegates of both transition hosts, in binding order.
TRANSITION_BINDING = [
    "get_Sound", "set_Sound", "get_SoundMode", "set_SoundMode", "get_SoundLoop", "set_SoundLoop",
    "get_AdvanceOnClick", "set_AdvanceOnClick", "get_AdvanceAfter", "set_AdvanceAfter", "get_AdvanceAfterTime",
    "set_AdvanceAfterTime", "get_Speed", "set_Speed", "get_Value", "get_Type", "set_Type", "get_SoundIsBuiltIn",
    "set_SoundIsBuiltIn", "get_SoundName", "set_SoundName",
]

TRANSITION_SHIM = "WrpCs_DudezEho_5B5D0732"

# The sixteen kinds: class, class shim, interface shim, properties in order
# (Python name, .NET name, value type, the enumeration its values come from).
KINDS = [
    ("CornerDirectionTransition", "WrpCs_CornerDi_CD1A86E1", "WrpCs_ICornerD_54DB92FD",
     [("direction", "Direction", "int32", "TransitionCornerDirectionType")]),
    ("EightDirectionTransition", "WrpCs_EightDir_E5B40781", "WrpCs_IEightDi_A41E3D55",
     [("direction", "Direction", "int32", "TransitionEightDirectionType")]),
    ("EmptyTransition", "WrpCs_EmptyTra_6A9CFB87", "WrpCs_IEmptyTr_53EA1572", []),
    ("FlyThroughTransition", "WrpCs_FlyThrou_EFF6E1BB", "WrpCs_IFlyThro_CE1754A8",
     [("direction", "Direction", "int32", None), ("has_bounce", "HasBounce", "bool", None)]),
    ("GlitterTransition", "WrpCs_GlitterT_8A2B5D9E", "WrpCs_IGlitter_63086136",
     [("direction", "Direction", "int32", None), ("pattern", "Pattern", "int32", "TransitionPattern")]),
    ("InOutTransition", "WrpCs_InOutTra_86780D2D", "WrpCs_IInOutTr_EF1AC3DE",
     [("direction", "Direction", "int32", "TransitionInOutDirectionType")]),
    ("LeftRightDirectionTransition", "WrpCs_LeftRigh_21145C64", "WrpCs_ILeftRig_1025DD06",
     [("direction", "Direction", "int32", "TransitionLeftRightDirectionType")]),
    ("MorphTransition", "WrpCs_MorphTra_BF275FC2", "WrpCs_IMorphTr_56107404",
     [("morph_type", "MorphType", "int32", "TransitionMorphType")]),
    ("OptionalBlackTransition", "WrpCs_Optional_8ED1F3D4", "WrpCs_IOptiona_77D671A7",
     [("from_black", "FromBlack", "bool", None)]),
    ("OrientationTransition", "WrpCs_Orientat_C9DFBE0A", "WrpCs_IOrienta_80BECE0A",
     [("direction", "Direction", "int8", "Orientation")]),
    ("RevealTransition", "WrpCs_RevealTr_3678FB57", "WrpCs_IRevealT_97100965",
     [("direction", "Direction", "int32", None), ("through_black", "ThroughBlack", "bool", None)]),
    ("RippleTransition", "WrpCs_RippleTr_5DE98D31", "WrpCs_IRippleT_BC4830EB",
     [("direction", "Direction", "int32", None)]),
    ("ShredTransition", "WrpCs_ShredTra_0FAD13B7", "WrpCs_IShredTr_C638248D",
     [("direction", "Direction", "int32", None), ("pattern", "Pattern", "int32", "TransitionShredPattern")]),
    ("SideDirectionTransition", "WrpCs_SideDire_59A9747C", "WrpCs_ISideDir_F023DBE9",
     [("direction", "Direction", "int32", "TransitionSideDirectionType")]),
    ("SplitTransition", "WrpCs_SplitTra_B5C5F03F", "WrpCs_ISplitTr_AC9DA579",
     [("direction", "Direction", "int32", None), ("orientation", "Orientation", "int8", "Orientation")]),
    ("WheelTransition", "WrpCs_WheelTra_AC6EAE84", "WrpCs_IWheelTr_75974C4D",
     [("spokes", "Spokes", "uint32", None)]),
]

AS_BASE = "as_i_transition_value_base"
AS_BASE_DELEGATE = "get_AsITransitionValueBase"
# Types without members: their hosts look no method up.
MEMBERLESS = [("TransitionValueBase", "WrpCs_Transiti_B137B8AB"), ("ITransitionValueBase", "WrpCs_ITransit_38C5F902")]

# The stand-in's value kind for a transition type (None: the type has no
# settings and its value is null), one or more types per kind.
VALUE_KINDS = [
    ("NONE", None), ("CIRCLE", None), ("DISSOLVE", None),
    ("BLINDS", "OrientationTransition"), ("COVER", "EightDirectionTransition"), ("CUT", "OptionalBlackTransition"),
    ("PUSH", "SideDirectionTransition"), ("WIPE", "SideDirectionTransition"), ("SPLIT", "SplitTransition"),
    ("STRIPS", "CornerDirectionTransition"), ("WHEEL", "WheelTransition"), ("ZOOM", "InOutTransition"),
    ("SWITCH", "LeftRightDirectionTransition"), ("RIPPLE", "RippleTransition"), ("FLASH", "EmptyTransition"),
    ("GLITTER", "GlitterTransition"), ("FLYTHROUGH", "FlyThroughTransition"), ("SHRED", "ShredTransition"),
    ("REVEAL", "RevealTransition"), ("MORPH", "MorphTransition"),
]
