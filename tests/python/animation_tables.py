"""The animation types' member tables, copied from their contract: per type
its shim class, its Python methods and properties in table order and the
delegates its host binds, in binding order; and the behaviour factory's
results."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
NS = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Animation."
ROOT_TIMELINE_SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_IAnimati_2E8FB32D"


def pairs(*names):
    """The getter and setter delegates of read-write properties, each getter first."""
    return [d for n in names for d in ("get_" + n, "set_" + n)]


IBEHAVIOR_ROWS = ["accumulate", "additive", "properties", "timing"]
ADD_EFFECT = ["call_000_AddEffect", "call_001_AddEffect", "call_002_AddEffect", "call_003_AddEffect"]
SEQUENCE_METHODS = ["add_effect", "remove", "remove_at", "clear", "remove_by_shape", "get_effects_by_shape",
                    "get_effects_by_paragraph", "get_count"]
SEQUENCE_CALLS = ADD_EFFECT + ["call_000_Remove", "call_000_RemoveAt", "call_000_Clear", "call_000_RemoveByShape",
                               "call_000_GetEffectsByShape", "call_000_GetEffectsByParagraph", "call_000_GetCount",
                               "get_Count"]
EFFECT_PROPERTIES = ["sequence", "text_animation", "preset_class_type", "type", "subtype", "behaviors", "timing",
                     "target_shape", "sound"]
EFFECT_BINDING = (["get_Sequence", "get_TextAnimation"] + pairs("PresetClassType", "Type", "Subtype", "Behaviors",
                                                                 "Timing") + ["get_TargetShape"] + pairs("Sound"))
TIMING_PROPERTIES = ["accelerate", "decelerate", "auto_reverse", "duration", "repeat_count", "repeat_until_end_slide",
                     "repeat_until_next_click", "repeat_duration", "restart", "speed", "trigger_delay_time",
                     "trigger_type"]
TIMING_BINDING = pairs("Accelerate", "Decelerate", "AutoReverse", "Duration", "RepeatCount", "RepeatUntilEndSlide",
                       "RepeatUntilNextClick", "RepeatDuration", "Restart", "Speed", "TriggerDelayTime", "TriggerType")
BEHAVIOR_COLLECTION_METHODS = ["add", "index_of", "insert", "copy_to", "remove", "remove_at", "clear", "contains"]
BEHAVIOR_COLLECTION_CALLS = ["call_000_Add", "call_000_IndexOf", "call_000_Insert", "call_000_CopyTo",
                             "call_000_Remove", "call_000_RemoveAt", "call_000_Clear", "call_000_Contains"]
FACTORY_METHODS = ["create_%s_effect" % k for k in
                   ("color", "command", "filter", "motion", "property", "rotation", "scale", "set")]
FACTORY_CALLS = ["call_000_Create%sEffect" % k for k in
                 ("Color", "Command", "Filter", "Motion", "Property", "Rotation", "Scale", "Set")]
PROPERTY_LIST_METHODS = ["extend", "insert", "pop", "index", "count", "sort", "reverse", "copy", "append", "remove",
                         "clear", "contains", "add", "index_of"]
MOTION_PATH_METHODS = ["add", "insert", "clear", "remove", "remove_at"]
MOTION_PATH_CALLS = ["call_000_Add", "call_000_Insert", "call_000_Clear", "call_000_Remove", "call_000_RemoveAt",
                     "get_Count"]

# The behaviours: class, interface, class shim, interface shim, own
# properties in table order, their .NET names.
BEHAVIORS = [
    ("ColorEffect", "IColorEffect", "WrpCs_ColorEff_38C78F9D", "WrpCs_IColorEf_31C9AAAF",
     ["from_address", "to", "by", "color_space", "direction"], ["From", "To", "By", "ColorSpace", "Direction"]),
    ("CommandEffect", "ICommandEffect", "WrpCs_CommandE_C2A7EDE0", "WrpCs_ICommand_7BC604B8",
     ["type", "command_string", "shape_target"], ["Type", "CommandString", "ShapeTarget"]),
    ("FilterEffect", "IFilterEffect", "WrpCs_FilterEf_2589B249", "WrpCs_IFilterE_548E5345",
     ["reveal", "type", "subtype"], ["Reveal", "Type", "Subtype"]),
    ("MotionEffect", "IMotionEffect", "WrpCs_MotionEf_F3ED8692", "WrpCs_IMotionE_526FE32C",
     ["from_address", "to", "by", "rotation_center", "origin", "path", "path_edit_mode", "angle"],
     ["From", "To", "By", "RotationCenter", "Origin", "Path", "PathEditMode", "Angle"]),
    ("PropertyEffect", "IPropertyEffect", "WrpCs_Property_22ACD30E", "WrpCs_IPropert_C3FFD45F",
     ["from_address", "to", "by", "value_type", "calc_mode", "points"],
     ["From", "To", "By", "ValueType", "CalcMode", "Points"]),
    ("RotationEffect", "IRotationEffect", "WrpCs_Rotation_F12BB8CC", "WrpCs_IRotatio_70AD2687",
     ["from_address", "to", "by"], ["From", "To", "By"]),
    ("ScaleEffect", "IScaleEffect", "WrpCs_ScaleEff_7D21C257", "WrpCs_IScaleEf_042425FB",
     ["zoom_content", "from_address", "to", "by"], ["ZoomContent", "From", "To", "By"]),
    ("SetEffect", "ISetEffect", "WrpCs_SetEffec_97F2B25C", "WrpCs_ISetEffe_FEA85006", ["to"], ["To"]),
]

# Every other type: shim class, methods, properties, binding order.
TYPES = {
    "AnimationTimeLine": ("WrpCs_Animatio_7FC231DD", [],
                          ["interactive_sequences", "main_sequence", "text_animation_collection"],
                          ["get_InteractiveSequences", "get_MainSequence", "get_TextAnimationCollection"]),
    "Sequence": ("WrpCs_Sequence_E50B5FDB", SEQUENCE_METHODS, ["count", "trigger_shape", "as_i_enumerable"],
                 SEQUENCE_CALLS + pairs("TriggerShape") + ["btp_SqGetItem"]),
    "ISequence": ("WrpCs_ISequenc_C47C3DE4", SEQUENCE_METHODS, ["count", "trigger_shape", "as_i_enumerable"],
                  SEQUENCE_CALLS + pairs("TriggerShape") + ["get_AsIEnumerable", "btp_SqGetItem",
                                                            "btp_IsAssignableTo"]),
    "SequenceCollection": ("WrpCs_Sequence_8B80B25A", ["add", "remove", "remove_at", "clear"],
                           ["count", "as_i_enumerable"],
                           ["call_000_Add", "call_000_Remove", "call_000_RemoveAt", "call_000_Clear", "get_Count",
                            "btp_SqGetItem"]),
    "ISequenceCollection": ("WrpCs_ISequenc_8A12B00B", ["add", "remove", "remove_at", "clear"],
                            ["count", "as_i_enumerable"],
                            ["call_000_Add", "call_000_Remove", "call_000_RemoveAt", "call_000_Clear", "get_Count",
                             "get_AsIEnumerable", "btp_SqGetItem"]),
    "Effect": ("WrpCs_Effect_2D33D166", [], EFFECT_PROPERTIES, EFFECT_BINDING),
    "IEffect": ("WrpCs_IEffect_0CD08794", [], EFFECT_PROPERTIES, EFFECT_BINDING + ["btp_IsAssignableTo"]),
    "Timing": ("WrpCs_Timing_5A2E7068", [], TIMING_PROPERTIES, TIMING_BINDING),
    "ITiming": ("WrpCs_ITiming_DB6BBE14", [], TIMING_PROPERTIES, TIMING_BINDING + ["btp_IsAssignableTo"]),
    "TextAnimation": ("WrpCs_TextAnim_C9336767", ["add_effect"], ["build_type", "effect_animate_background_shape"],
                      ["ctor_000_TextAnimation", "call_000_AddEffect"] + pairs("BuildType",
                                                                               "EffectAnimateBackgroundShape")),
    "ITextAnimation": ("WrpCs_ITextAni_E03D0B90", ["add_effect"], ["build_type", "effect_animate_background_shape"],
                       ["call_000_AddEffect"] + pairs("BuildType", "EffectAnimateBackgroundShape")),
    "TextAnimationCollection": ("WrpCs_TextAnim_97E5D16E", ["contains", "count", "copy", "add"],
                                ["length", "as_i_collection", "as_i_enumerable"],
                                ["ctor_000_TextAnimationCollection", "call_000_Add", "btp_SqGetItem",
                                 "btp_SqGetItemNoCheck"]),
    "ITextAnimationCollection": ("WrpCs_ITextAni_2E6C0AEF", ["contains", "count", "copy"],
                                 ["length", "as_i_collection", "as_i_enumerable"],
                                 ["get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem", "btp_SqGetItemNoCheck"]),
    "Behavior": ("WrpCs_Behavior_16EDDEB2", [], IBEHAVIOR_ROWS,
                 pairs("Accumulate", "Additive") + ["get_Properties"] + pairs("Timing")),
    "IBehavior": ("WrpCs_IBehavio_D72F2413", [], IBEHAVIOR_ROWS,
                  pairs("Accumulate", "Additive") + ["get_Properties"] + pairs("Timing") + ["btp_IsAssignableTo"]),
    "BehaviorCollection": ("WrpCs_Behavior_F8A0D9F9", BEHAVIOR_COLLECTION_METHODS,
                           ["count", "is_read_only", "as_i_enumerable"],
                           BEHAVIOR_COLLECTION_CALLS + ["get_Count", "get_IsReadOnly", "btp_SqGetItem",
                                                        "btp_SqSetItem"]),
    "IBehaviorCollection": ("WrpCs_IBehavio_595C8511", [m for m in BEHAVIOR_COLLECTION_METHODS if m != "copy_to"],
                            ["count", "as_i_enumerable"],
                            [c for c in BEHAVIOR_COLLECTION_CALLS if c != "call_000_CopyTo"]
                            + ["get_Count", "get_AsIEnumerable", "btp_SqGetItem", "btp_SqSetItem",
                               "btp_IsAssignableTo"]),
    "BehaviorFactory": ("WrpCs_Behavior_BA6105F8", FACTORY_METHODS, [], ["ctor_000_BehaviorFactory"] + FACTORY_CALLS),
    "IBehaviorFactory": ("WrpCs_IBehavio_23F0F693", FACTORY_METHODS, [], FACTORY_CALLS),
    "IBehaviorProperty": ("WrpCs_IBehavio_686AC273", [], ["value", "is_custom"],
                          ["get_Value", "get_IsCustom", "btp_IsAssignableTo"]),
    "BehaviorPropertyCollection": ("WrpCs_Behavior_5793B873", PROPERTY_LIST_METHODS, ["length", "as_i_enumerable"],
                                   ["call_000_Add", "call_000_IndexOf"]),
    "IBehaviorPropertyCollection": ("WrpCs_IBehavio_961EA158", PROPERTY_LIST_METHODS, ["length", "as_i_enumerable"],
                                    ["call_000_Add", "call_000_IndexOf", "get_AsIEnumerable"]),
    "ColorOffset": ("WrpCs_ColorOff_0295477D", [], ["value0", "value1", "value2"],
                    ["ctor_000_ColorOffset"] + pairs("Value0", "Value1", "Value2")),
    "IColorOffset": ("WrpCs_IColorOf_4B8B8617", [], ["value0", "value1", "value2"],
                     pairs("Value0", "Value1", "Value2") + ["btp_IsAssignableTo"]),
    "MotionPath": ("WrpCs_MotionPa_99DDD8CA", MOTION_PATH_METHODS, ["count", "as_i_enumerable"],
                   ["ctor_000_MotionPath"] + MOTION_PATH_CALLS + ["btp_SqGetItem"]),
    "IMotionPath": ("WrpCs_IMotionP_78E93A93", MOTION_PATH_METHODS, ["count", "as_i_enumerable"],
                    MOTION_PATH_CALLS + ["get_AsIEnumerable", "btp_SqGetItem", "btp_IsAssignableTo"]),
    "MotionCmdPath": ("WrpCs_MotionCm_3BD708D2", [], ["points", "command_type", "is_relative", "points_type"],
                      pairs("Points", "CommandType", "IsRelative", "PointsType")),
    "IMotionCmdPath": ("WrpCs_IMotionC_C2EBD71C", [], ["points", "command_type", "is_relative", "points_type"],
                       pairs("Points", "CommandType", "IsRelative", "PointsType") + ["btp_IsAssignableTo"]),
    "Point": ("WrpCs_Point_2639C412", [], ["time", "value", "formula"],
              ["ctor_000_Point", "ctor_001_Point"] + pairs("Time", "Value", "Formula")),
    "IPoint": ("WrpCs_IPoint_FF549F02", [], ["time", "value", "formula"], pairs("Time", "Value", "Formula")),
    "PointCollection": ("WrpCs_PointCol_28217EC5", [], ["count", "as_i_enumerable"],
                        ["ctor_000_PointCollection", "get_Count", "btp_SqGetItem"]),
    "IPointCollection": ("WrpCs_IPointCo_A16B1E52", [], ["count", "as_i_enumerable"],
                         ["get_Count", "get_AsIEnumerable", "btp_SqGetItem", "btp_IsAssignableTo"]),
}
for _cls, _iface, _cshim, _ishim, _props, _net in BEHAVIORS:
    TYPES[_cls] = (_cshim, [], _props + ["as_i_behavior"], ["ctor_000_" + _cls] + pairs(*_net))
    TYPES[_iface] = (_ishim, [], _props + ["as_i_behavior"] + IBEHAVIOR_ROWS, pairs(*_net) + ["get_AsIBehavior"])

# Types with a constructor without arguments.
CONSTRUCTIBLE = ["TextAnimation", "TextAnimationCollection", "BehaviorFactory", "ColorOffset", "MotionPath", "Point",
                 "PointCollection"] + [b[0] for b in BEHAVIORS]
