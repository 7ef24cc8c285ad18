"""The mathtext namespace of velmora.dudeze as its init builds it: the types
in the order they are readied, registered and added, each with its Python
base and the members of its two marker sets ("-": no sets), and the
enumerations in the order they are built, with their shim classes and
members (Python name, .NET name) in .NET order."""

# The types outside the namespace readied first, in that order.
READY_FIRST = ["_IterableWrapper", "IPortion", "ISlideComponent", "IPresentationComponent"]

# name, Python base ("-": object), marker set.
TYPES = """
BaseScript MathElementBase IMathElement
IMathAccent - IMathElement
IMathAccentFactory - -
IMathArray - IMathElement
IMathArrayFactory - -
IMathBar - IMathElement
IMathBarFactory - -
IMathBlock - IMathElementCollection,IMathElement,_IterableWrapper
IMathBlockCollection - _IterableWrapper
IMathBlockFactory - -
IMathBorderBox - IMathElement
IMathBorderBoxFactory - -
IMathBox - IMathElement
IMathBoxFactory - -
IMathDelimiter - IMathElement
IMathDelimiterFactory - -
IMathElement - -
IMathElementCollection - _IterableWrapper
IMathFraction - IMathElement
IMathFractionFactory - -
IMathFunction - IMathElement
IMathFunctionFactory - -
IMathGroupingCharacter - IMathElement
IMathGroupingCharacterFactory - -
IMathLeftSubSuperscriptElement - IMathElement
IMathLimit - IMathElement
IMathLimitFactory - -
IMathMatrix - IMathElement
IMathMatrixFactory - -
IMathNaryOperator - IMathElement,IMathNaryOperatorProperties
IMathNaryOperatorFactory - -
IMathNaryOperatorProperties - -
IMathParagraph - IMathBlockCollection,_IterableWrapper
IMathParagraphFactory - -
IMathPortion - -
IMathRadical - IMathElement
IMathRadicalFactory - -
IMathRightSubSuperscriptElement - IMathElement
IMathRightSubSuperscriptElementFactory - -
IMathSubscriptElement - IMathElement
IMathSubscriptElementFactory - -
IMathSuperscriptElement - IMathElement
IMathSuperscriptElementFactory - -
IMathematicalText - IMathElement
IMathematicalTextFactory - -
MathAccent MathElementBase IMathElement,IMathAccent
MathAccentFactory - IMathAccentFactory
MathArray MathElementBase IMathElement,IMathArray
MathArrayFactory - IMathArrayFactory
MathBar MathElementBase IMathElement,IMathBar
MathBarFactory - IMathBarFactory
MathBlock MathElementBase IMathElement,IMathBlock,IMathElementCollection,_IterableWrapper
MathBlockFactory - IMathBlockFactory
MathBorderBox MathElementBase IMathElement,IMathBorderBox
MathBorderBoxFactory - IMathBorderBoxFactory
MathBox MathElementBase IMathElement,IMathBox
MathBoxFactory - IMathBoxFactory
MathDelimiter MathElementBase IMathElement,IMathDelimiter
MathDelimiterFactory - IMathDelimiterFactory
MathElementBase - IMathElement
MathFraction MathElementBase IMathElement,IMathFraction
MathFractionFactory - IMathFractionFactory
MathFunction MathElementBase IMathElement,IMathFunction
MathFunctionFactory - IMathFunctionFactory
MathGroupingCharacter MathElementBase IMathElement,IMathGroupingCharacter
MathGroupingCharacterFactory - IMathGroupingCharacterFactory
MathLeftSubSuperscriptElement BaseScript IMathElement,IMathLeftSubSuperscriptElement
MathLimit MathElementBase IMathElement,IMathLimit
MathLimitFactory - IMathLimitFactory
MathMatrix MathElementBase IMathElement,IMathMatrix
MathMatrixFactory - IMathMatrixFactory
MathNaryOperator MathElementBase IMathElement,IMathNaryOperator,IMathNaryOperatorProperties
MathNaryOperatorFactory - IMathNaryOperatorFactory
MathParagraph - IMathParagraph,IMathBlockCollection,_IterableWrapper
MathParagraphFactory - IMathParagraphFactory
MathPortion Portion IPortion,ISlideComponent,IPresentationComponent,IMathPortion
MathRadical MathElementBase IMathElement,IMathRadical
MathRadicalFactory - IMathRadicalFactory
MathRightSubSuperscriptElement BaseScript IMathElement,IMathRightSubSuperscriptElement
MathRightSubSuperscriptElementFactory - IMathRightSubSuperscriptElementFactory
MathSubscriptElement BaseScript IMathElement,IMathSubscriptElement
MathSubscriptElementFactory - IMathSubscriptElementFactory
MathSuperscriptElement BaseScript IMathElement,IMathSuperscriptElement
MathSuperscriptElementFactory - IMathSuperscriptElementFactory
MathematicalText MathElementBase IMathElement,IMathematicalText
MathematicalTextFactory - IMathematicalTextFactory
"""
TYPE_ROWS = [tuple(line.split(" ")) for line in TYPES.strip().splitlines()]

SHIMS = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_MathText."
ENUMS = [
    ('MathDelimiterShape', 'WrpCs_MathDeli_9DC00B94', [
        ('CENTERED', 'Centered'), ('MATCH', 'Match'),
    ]),
    ('MathFractionTypes', 'WrpCs_MathFrac_D80AEF3A', [
        ('BAR', 'Bar'), ('SKEWED', 'Skewed'), ('LINEAR', 'Linear'), ('NO_BAR', 'NoBar'),
    ]),
    ('MathFunctionsOfOneArgument', 'WrpCs_MathFunc_969C50B7', [
        ('SIN', 'Sin'), ('COS', 'Cos'), ('TAN', 'Tan'), ('CSC', 'Csc'), ('SEC', 'Sec'), ('COT', 'Cot'),
        ('HYPERBOLIC_SIN', 'HyperbolicSin'), ('HYPERBOLIC_COS', 'HyperbolicCos'),
        ('HYPERBOLIC_TAN', 'HyperbolicTan'), ('HYPERBOLIC_CSC', 'HyperbolicCsc'),
        ('HYPERBOLIC_SEC', 'HyperbolicSec'), ('HYPERBOLIC_COT', 'HyperbolicCot'), ('LG', 'Lg'), ('LN', 'Ln'),
        ('ARC_SIN', 'ArcSin'), ('ARC_COS', 'ArcCos'), ('ARC_TAN', 'ArcTan'), ('ARC_CSC', 'ArcCsc'),
        ('ARC_SEC', 'ArcSec'), ('ARC_COT', 'ArcCot'), ('HYPERBOLIC_ARC_SIN', 'HyperbolicArcSin'),
        ('HYPERBOLIC_ARC_COS', 'HyperbolicArcCos'), ('HYPERBOLIC_ARC_TAN', 'HyperbolicArcTan'),
        ('HYPERBOLIC_ARC_CSC', 'HyperbolicArcCsc'), ('HYPERBOLIC_ARC_SEC', 'HyperbolicArcSec'),
        ('HYPERBOLIC_ARC_COT', 'HyperbolicArcCot'),
    ]),
    ('MathFunctionsOfTwoArguments', 'WrpCs_MathFunc_3D15D0A4', [
        ('LOG', 'Log'), ('LIM', 'Lim'), ('MIN', 'Min'), ('MAX', 'Max'),
    ]),
    ('MathHorizontalAlignment', 'WrpCs_MathHori_50E11CC0', [
        ('NOT_DEFINED', 'NotDefined'), ('LEFT', 'Left'), ('CENTER', 'Center'), ('RIGHT', 'Right'),
    ]),
    ('MathIntegralTypes', 'WrpCs_MathInte_F44FE433', [
        ('SIMPLE', 'Simple'), ('DOUBLE', 'Double'), ('TRIPLE', 'Triple'), ('CONTOUR', 'Contour'),
        ('SURFACE', 'Surface'), ('VOLUME', 'Volume'),
    ]),
    ('MathJustification', 'WrpCs_MathJust_E9AE297E', [
        ('LEFT_JUSTIFIED', 'LeftJustified'), ('RIGHT_JUSTIFIED', 'RightJustified'), ('CENTERED', 'Centered'),
        ('CENTERED_AS_GROUP', 'CenteredAsGroup'),
    ]),
    ('MathLimitLocations', 'WrpCs_MathLimi_1A9F3EA9', [
        ('NOT_DEFINED', 'NotDefined'), ('UNDER_OVER', 'UnderOver'),
        ('SUBSCRIPT_SUPERSCRIPT', 'SubscriptSuperscript'),
    ]),
    ('MathNaryOperatorTypes', 'WrpCs_MathNary_D670B3A4', [
        ('SUMMATION', 'Summation'), ('PRODUCT', 'Product'), ('CO_PRODUCT', 'CoProduct'),
        ('INTERSECTION', 'Intersection'), ('UNION', 'Union'), ('LOGICAL_AND', 'LogicalAnd'),
        ('LOGICAL_OR', 'LogicalOr'),
    ]),
    ('MathRowSpacingRule', 'WrpCs_MathRowS_945C045B', [
        ('SINGLE_LINE_GAP', 'SingleLineGap'), ('ONE_AND_A_HALF_LINE_GAP', 'OneAndAHalfLineGap'),
        ('TWO_LINE_GAP', 'TwoLineGap'), ('EXACTLY', 'Exactly'), ('MULTIPLE', 'Multiple'),
    ]),
    ('MathSpacingRules', 'WrpCs_MathSpac_F599DC3C', [
        ('SINGLE_SPACING_GAP', 'SingleSpacingGap'), ('ONE_AND_HALF_SPACING_GAP', 'OneAndHalfSpacingGap'),
        ('DOUBLE_SPACING_GAP', 'DoubleSpacingGap'), ('EXACTLY', 'Exactly'), ('MULTIPLE', 'Multiple'),
    ]),
    ('MathTopBotPositions', 'WrpCs_MathTopB_2939C83C', [
        ('NOT_DEFINED', 'NotDefined'), ('TOP', 'Top'), ('BOTTOM', 'Bottom'),
    ]),
    ('MathVerticalAlignment', 'WrpCs_MathVert_C4AF5AEE', [
        ('NOT_DEFINED', 'NotDefined'), ('TOP', 'Top'), ('CENTER', 'Center'), ('BOTTOM', 'Bottom'),
    ]),
]
