"""Tables of the math text namespace: member tables of its types in table
order, its enumerations, the builder's overloads and the element classes'
constructors."""

BUILDER = ("join", "divide", "enclose", "function", "as_argument_of_function", "set_subscript", "set_superscript",
           "set_sub_superscript_on_the_right", "set_sub_superscript_on_the_left", "radical", "set_upper_limit",
           "set_lower_limit", "nary", "integral", "group", "to_border_box")
SINGLE = ("to_math_array", "accent", "overbar", "underbar", "to_box")
INTERFACE_METHODS = BUILDER + ("get_children",) + SINGLE
BASE_METHODS = BUILDER + SINGLE + ("get_children",)
COLLECTION_METHODS = ("add", "index_of", "insert", "clear", "contains", "remove", "remove_at", "copy_to")

# (type, methods, properties) as each type holds them itself, in table order.
MEMBERS = [
    ("IMathElement", INTERFACE_METHODS, ()),
    ("MathElementBase", BASE_METHODS, ()),
    ("IMathElementCollection", COLLECTION_METHODS, ("count", "as_i_enumerable")),
    ("MathBlock", ("join", "enclose", "get_children", "add", "clear", "contains", "copy_to", "remove", "index_of",
                   "insert", "remove_at", "join_block", "delimit", "to_math_array", "write_as_math_ml"),
     ("count", "is_read_only", "as_i_math_element_collection", "as_i_math_element", "as_i_enumerable")),
    ("IMathBlock", ("enclose",) + BUILDER[:2] + BUILDER[3:] + ("delimit", "join_block", "write_as_math_ml")
     + COLLECTION_METHODS + ("get_children",) + SINGLE,
     ("as_i_math_element_collection", "as_i_math_element", "count", "as_i_enumerable")),
    ("IMathBlockCollection", ("add", "insert", "remove", "remove_at", "contains", "index_of", "clear"),
     ("count", "as_i_enumerable")),
    ("MathParagraph", ("clear", "add", "remove", "contains", "index_of", "insert", "remove_at", "write_as_math_ml"),
     ("justification", "count", "as_i_math_block_collection", "as_i_enumerable")),
    ("IMathParagraph", ("write_as_math_ml", "add", "insert", "remove", "remove_at", "contains", "index_of", "clear"),
     ("justification", "as_i_math_block_collection", "count", "as_i_enumerable")),
    ("MathPortion", (), ("math_paragraph", "as_i_slide_component", "slide", "as_i_presentation_component",
                         "presentation")),
    ("IMathPortion", (), ("math_paragraph",)),
    ("MathematicalText", ("get_children",), ("value", "format", "as_i_math_element")),
    ("IMathematicalText", INTERFACE_METHODS, ("value", "format", "as_i_math_element")),
    ("MathAccent", ("get_children",), ("base", "character", "as_i_math_element")),
    ("MathArray", ("get_children",), ("arguments", "base_justification", "maximum_distribution",
                                      "object_distribution", "row_spacing_rule", "row_spacing", "as_i_math_element")),
    ("MathBar", ("get_children",), ("base", "position", "as_i_math_element")),
    ("MathBorderBox", ("get_children",), ("base", "hide_top", "hide_bottom", "hide_left", "hide_right",
                                          "strikethrough_horizontal", "strikethrough_vertical",
                                          "strikethrough_bottom_left_to_top_right",
                                          "strikethrough_top_left_to_bottom_right", "as_i_math_element")),
    ("MathBox", ("get_children",), ("base", "operator_emulator", "no_break", "differential", "alignment_point",
                                    "explicit_break", "as_i_math_element")),
    ("MathDelimiter", ("enclose", "delimit", "get_children"),
     ("arguments", "beginning_character", "separator_character", "ending_character",
      "grow_to_match_operand_height", "delimiter_shape", "as_i_math_element")),
    ("MathFraction", ("get_children",), ("fraction_type", "numerator", "denominator", "as_i_math_element")),
    ("MathFunction", ("get_children",), ("name", "base", "as_i_math_element")),
    ("MathGroupingCharacter", ("get_children",), ("base", "character", "position", "vertical_justification",
                                                  "as_i_math_element")),
    ("MathLimit", ("get_children",), ("base", "limit", "upper_limit", "as_i_math_element")),
    ("MathRadical", ("get_children",), ("base", "degree", "hide_degree", "as_i_math_element")),
    ("MathSubscriptElement", ("get_children",), ("base", "subscript", "as_i_math_element")),
    ("MathSuperscriptElement", ("get_children",), ("base", "superscript", "as_i_math_element")),
    ("MathRightSubSuperscriptElement", ("get_children",), ("base", "subscript", "superscript", "align_scripts",
                                                           "as_i_math_element")),
    ("MathLeftSubSuperscriptElement", ("get_children",), ("base", "subscript", "superscript", "as_i_math_element")),
    ("MathMatrix", ("get_column_alignment", "set_column_alignment", "set_columns_alignment", "insert_row_before",
                    "insert_row_after", "delete_row", "insert_column_before", "insert_column_after", "delete_column",
                    "get_children"),
     ("row_count", "column_count", "hide_placeholders", "base_justification", "min_column_width", "column_gap_rule",
      "column_gap", "row_gap_rule", "row_gap", "as_i_math_element")),
    ("IMathNaryOperatorProperties", (), ("operator", "limit_location", "grow_to_match_operand_height",
                                         "hide_subscript", "hide_superscript")),
    ("MathNaryOperator", ("get_children",),
     ("base", "subscript", "superscript", "operator", "limit_location", "grow_to_match_operand_height",
      "hide_subscript", "hide_superscript", "as_i_math_element", "as_i_math_nary_operator_properties")),
    ("BaseScript", ("get_children",), ("base",)),
]

# The element interfaces that hold the whole builder, with their own properties.
ELEMENT_INTERFACES = [
    ("IMathAccent", ("base", "character", "as_i_math_element")),
    ("IMathBar", ("base", "position", "as_i_math_element")),
    ("IMathBox", ("base", "operator_emulator", "no_break", "differential", "alignment_point", "explicit_break",
                  "as_i_math_element")),
    ("IMathFraction", ("fraction_type", "numerator", "denominator", "as_i_math_element")),
    ("IMathFunction", ("name", "base", "as_i_math_element")),
    ("IMathRadical", ("base", "degree", "hide_degree", "as_i_math_element")),
    ("IMathLimit", ("base", "limit", "upper_limit", "as_i_math_element")),
    ("IMathSubscriptElement", ("base", "subscript", "as_i_math_element")),
    ("IMathSuperscriptElement", ("base", "superscript", "as_i_math_element")),
]

# IMathDelimiter places its own delimit between the builder groups and the single methods.
DELIMITER_METHODS = BUILDER + ("delimit",) + ("get_children",) + SINGLE
DELIMITER_PROPERTIES = ("arguments", "beginning_character", "separator_character", "ending_character",
                        "grow_to_match_operand_height", "delimiter_shape", "as_i_math_element")

ENUMS = [
    ("MathDelimiterShape", ("CENTERED", "MATCH")),
    ("MathFractionTypes", ("BAR", "SKEWED", "LINEAR", "NO_BAR")),
    ("MathFunctionsOfTwoArguments", ("LOG", "LIM", "MIN", "MAX")),
    ("MathHorizontalAlignment", ("NOT_DEFINED", "LEFT", "CENTER", "RIGHT")),
    ("MathIntegralTypes", ("SIMPLE", "DOUBLE", "TRIPLE", "CONTOUR", "SURFACE", "VOLUME")),
    ("MathJustification", ("LEFT_JUSTIFIED", "RIGHT_JUSTIFIED", "CENTERED", "CENTERED_AS_GROUP")),
    ("MathLimitLocations", ("NOT_DEFINED", "UNDER_OVER", "SUBSCRIPT_SUPERSCRIPT")),
    ("MathNaryOperatorTypes", ("SUMMATION", "PRODUCT", "CO_PRODUCT", "INTERSECTION", "UNION", "LOGICAL_AND",
                               "LOGICAL_OR")),
    ("MathRowSpacingRule", ("SINGLE_LINE_GAP", "ONE_AND_A_HALF_LINE_GAP", "TWO_LINE_GAP", "EXACTLY", "MULTIPLE")),
    ("MathSpacingRules", ("SINGLE_SPACING_GAP", "ONE_AND_HALF_SPACING_GAP", "DOUBLE_SPACING_GAP", "EXACTLY",
                          "MULTIPLE")),
    ("MathTopBotPositions", ("NOT_DEFINED", "TOP", "BOTTOM")),
    ("MathVerticalAlignment", ("NOT_DEFINED", "TOP", "CENTER", "BOTTOM")),
]

# Argument lists that no overload of a group takes: (method, args, kwargs, messages).
ELEMENT = "can't build IMathElement value from '%s'"
STRING = "can't build String from '%s'"
OVERLOAD_FAILURES = [
    ("join", (3,), {}, [ELEMENT % "int", STRING % "int"]),
    ("divide", ("a", 1, 2), {}, None),
    ("set_subscript", (2.5,), {}, [ELEMENT % "float", STRING % "float"]),
    ("enclose", ("[[", "]"), {}, None),
    ("to_border_box", (1, 0, 0, 0, 0, 0, 0, 0), {}, None),
    ("set_sub_superscript_on_the_right", (), {"subscript": "i", "superscrip": "2"}, None),
]
# Group sizes: how many messages a failing call reports.
GROUP_SIZES = {"join": 2, "divide": 4, "set_subscript": 2, "enclose": 2, "to_border_box": 2,
               "set_sub_superscript_on_the_right": 2}

# Factories: (class, create method, arguments maker, result class, child texts).
FACTORIES = [
    ("MathAccentFactory", "create_math_accent", lambda t: (t("a"), "\u0301"), "MathAccent", ["a"]),
    ("MathArrayFactory", "create_math_array", lambda t: (t("a"),), "MathArray", ["a"]),
    ("MathBarFactory", "create_math_bar", lambda t: (t("a"), 8020), "MathBar", ["a"]),
    ("MathBlockFactory", "create_math_block", lambda t: (), "MathBlock", []),
    ("MathBorderBoxFactory", "create_math_border_box", lambda t: (t("a"),), "MathBorderBox", ["a"]),
    ("MathBoxFactory", "create_math_box", lambda t: (t("a"),), "MathBox", ["a"]),
    ("MathDelimiterFactory", "create_math_delimiter", lambda t: (t("a"),), "MathDelimiter", ["a"]),
    ("MathFractionFactory", "create_math_fraction", lambda t: (t("a"), t("b")), "MathFraction", ["a", "b"]),
    ("MathFunctionFactory", "create_math_function", lambda t: ("sin", t("b")), "MathFunction", ["sin", "b"]),
    ("MathGroupingCharacterFactory", "create_math_grouping_character", lambda t: (t("a"),), "MathGroupingCharacter",
     ["a"]),
    ("MathLimitFactory", "create_math_limit", lambda t: (t("a"), t("b"), True), "MathLimit", ["a", "b"]),
    ("MathNaryOperatorFactory", "create_math_nary_operator", lambda t: ("∑", t("a"), t("b"), t("c")),
     "MathNaryOperator", ["a", "b", "c"]),
    ("MathRadicalFactory", "create_math_radical", lambda t: (t("a"), t("b")), "MathRadical", ["a", "b"]),
    ("MathRightSubSuperscriptElementFactory", "create_math_right_sub_superscript_element",
     lambda t: (t("a"), t("b"), t("c")), "MathRightSubSuperscriptElement", ["a", "b", "c"]),
    ("MathSubscriptElementFactory", "create_math_subscript_element", lambda t: (t("a"), t("b")),
     "MathSubscriptElement", ["a", "b"]),
    ("MathSuperscriptElementFactory", "create_math_superscript_element", lambda t: (t("a"), t("b")),
     "MathSuperscriptElement", ["a", "b"]),
    ("MathematicalTextFactory", "create_mathematical_text", lambda t: ("xy",), "MathematicalText", []),
]
