"""Tables copied from the animation and slide show (dudezehow) namespaces of
the presentation module: each namespace's classes and interfaces in the
order its init readies and registers them (name, kind, Python base, marker
set), the enumerations in the order it builds them (builder hash, width,
members as (Python name, .NET name) in .NET order), the static members of
BehaviorProperty, and the shim class each host binds."""

ANIMATION_NS = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Animation."
DUDEZEHOW_NS = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_DudezEhow."

# name, kind, Python base ("-": object), marker set ("-": none), shim class
ANIMATION_ROWS = """
AnimationTimeLine class - IAnimationTimeLine WrpCs_Animatio_7FC231DD
Behavior class - IBehavior WrpCs_Behavior_16EDDEB2
BehaviorCollection class - IBehaviorCollection,_IterableWrapper WrpCs_Behavior_F8A0D9F9
BehaviorFactory class - IBehaviorFactory WrpCs_Behavior_BA6105F8
BehaviorProperty class - IBehaviorProperty WrpCs_Behavior_89E1D321
BehaviorPropertyCollection class - IBehaviorPropertyCollection,_IterableWrapper WrpCs_Behavior_5793B873
ColorEffect class Behavior IBehavior,IColorEffect WrpCs_ColorEff_38C78F9D
ColorOffset class - IColorOffset WrpCs_ColorOff_0295477D
CommandEffect class Behavior IBehavior,ICommandEffect WrpCs_CommandE_C2A7EDE0
Effect class - IEffect WrpCs_Effect_2D33D166
FilterEffect class Behavior IBehavior,IFilterEffect WrpCs_FilterEf_2589B249
IBehavior interface - - WrpCs_IBehavio_D72F2413
IBehaviorCollection interface - _IterableWrapper WrpCs_IBehavio_595C8511
IBehaviorFactory interface - - WrpCs_IBehavio_23F0F693
IBehaviorProperty interface - - WrpCs_IBehavio_686AC273
IBehaviorPropertyCollection interface - _IterableWrapper WrpCs_IBehavio_961EA158
IColorEffect interface - IBehavior WrpCs_IColorEf_31C9AAAF
IColorOffset interface - - WrpCs_IColorOf_4B8B8617
ICommandEffect interface - IBehavior WrpCs_ICommand_7BC604B8
IEffect interface - - WrpCs_IEffect_0CD08794
IFilterEffect interface - IBehavior WrpCs_IFilterE_548E5345
IMotionCmdPath interface - - WrpCs_IMotionC_C2EBD71C
IMotionEffect interface - IBehavior WrpCs_IMotionE_526FE32C
IMotionPath interface - _IterableWrapper WrpCs_IMotionP_78E93A93
IPoint interface - - WrpCs_IPoint_FF549F02
IPointCollection interface - _IterableWrapper WrpCs_IPointCo_A16B1E52
IPropertyEffect interface - IBehavior WrpCs_IPropert_C3FFD45F
IRotationEffect interface - IBehavior WrpCs_IRotatio_70AD2687
IScaleEffect interface - IBehavior WrpCs_IScaleEf_042425FB
ISequence interface - _IterableWrapper WrpCs_ISequenc_C47C3DE4
ISequenceCollection interface - _IterableWrapper WrpCs_ISequenc_8A12B00B
ISetEffect interface - IBehavior WrpCs_ISetEffe_FEA85006
ITextAnimation interface - - WrpCs_ITextAni_E03D0B90
ITextAnimationCollection interface - _IterableWrapper,_IColWrapper WrpCs_ITextAni_2E6C0AEF
ITiming interface - - WrpCs_ITiming_DB6BBE14
MotionCmdPath class - IMotionCmdPath WrpCs_MotionCm_3BD708D2
MotionEffect class Behavior IBehavior,IMotionEffect WrpCs_MotionEf_F3ED8692
MotionPath class - IMotionPath,_IterableWrapper WrpCs_MotionPa_99DDD8CA
Point class - IPoint WrpCs_Point_2639C412
PointCollection class - IPointCollection,_IterableWrapper WrpCs_PointCol_28217EC5
PropertyEffect class Behavior IBehavior,IPropertyEffect WrpCs_Property_22ACD30E
RotationEffect class Behavior IBehavior,IRotationEffect WrpCs_Rotation_F12BB8CC
ScaleEffect class Behavior IBehavior,IScaleEffect WrpCs_ScaleEff_7D21C257
Sequence class - ISequence,_IterableWrapper WrpCs_Sequence_E50B5FDB
SequenceCollection class - ISequenceCollection,_IterableWrapper WrpCs_Sequence_8B80B25A
SetEffect class Behavior IBehavior,ISetEffect WrpCs_SetEffec_97F2B25C
TextAnimation class - ITextAnimation WrpCs_TextAnim_C9336767
TextAnimationCollection class - ITextAnimationCollection,_IterableWrapper,_IColWrapper WrpCs_TextAnim_97E5D16E
Timing class - ITiming WrpCs_Timing_5A2E7068
"""

ANIMATION_READY_FIRST = ["IAnimationTimeLine", "_IterableWrapper", "_IColWrapper"]

# name, builder hash, width, shim class, members (Python name, .NET name)
ANIMATION_ENUMS = [
    ('BehaviorAccumulateType', 'A6866D67', 'int32', 'WrpCs_Behavior_862E0514', [
        ('NOT_DEFINED', 'NotDefined'), ('ALWAYS', 'Always'), ('NONE', 'None')
    ]),
    ('BehaviorAdditiveType', '503DE7D8', 'int32', 'WrpCs_Behavior_B060ECA9', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('BASE', 'Base'), ('SUM', 'Sum'), ('REPLACE', 'Replace'),
        ('MULTIPLY', 'Multiply')
    ]),
    ('BuildType', 'B43BBEC9', 'int32', 'WrpCs_BuildTyp_949F0EB7', [
        ('AS_ONE_OBJECT', 'AsOneObject'), ('ALL_PARAGRAPHS_AT_ONCE', 'AllParagraphsAtOnce'),
        ('BY_LEVEL_PARAGRAPHS1', 'ByLevelParagraphs1'), ('BY_LEVEL_PARAGRAPHS2', 'ByLevelParagraphs2'),
        ('BY_LEVEL_PARAGRAPHS3', 'ByLevelParagraphs3'), ('BY_LEVEL_PARAGRAPHS4', 'ByLevelParagraphs4'),
        ('BY_LEVEL_PARAGRAPHS5', 'ByLevelParagraphs5')
    ]),
    ('ColorDirection', 'BAF71A80', 'int32', 'WrpCs_ColorDir_DAEDF542', [
        ('NOT_DEFINED', 'NotDefined'), ('CLOCKWISE', 'Clockwise'), ('COUNTER_CLOCKWISE', 'CounterClockwise')
    ]),
    ('ColorSpace', '23A9E268', 'int32', 'WrpCs_ColorSpa_43587423', [
        ('NOT_DEFINED', 'NotDefined'), ('RGB', 'RGB'), ('HSL', 'HSL')
    ]),
    ('CommandEffectType', '4ACC3DD0', 'int8', 'WrpCs_CommandE_6A176282', [
        ('NOT_DEFINED', 'NotDefined'), ('EVENT', 'Event'), ('CALL', 'Call'), ('VERB', 'Verb')
    ]),
    ('EffectChartMajorGroupingType', '8DC3A6CA', 'int32', 'WrpCs_EffectCh_EDC07630', [
        ('BY_SERIES', 'BySeries'), ('BY_CATEGORY', 'ByCategory')
    ]),
    ('EffectChartMinorGroupingType', '714799F1', 'int32', 'WrpCs_EffectCh_D189326A', [
        ('BY_ELEMENT_IN_SERIES', 'ByElementInSeries'), ('BY_ELEMENT_IN_CATEGORY', 'ByElementInCategory')
    ]),
    ('EffectFillType', '120E3D73', 'int32', 'WrpCs_EffectFi_720F0175', [
        ('NOT_DEFINED', 'NotDefined'), ('REMOVE', 'Remove'), ('FREEZE', 'Freeze'), ('HOLD', 'Hold'), ('TRANSITION',
        'Transition')
    ]),
    ('EffectPresetClassType', 'BE46ADCB', 'int32', 'WrpCs_EffectPr_9EF8D4B7', [
        ('ENTRANCE', 'Entrance'), ('EXIT', 'Exit'), ('EMPHASIS', 'Emphasis'), ('PATH', 'Path'), ('MEDIA_CALL',
        'MediaCall'), ('OLE_ACTION_VERBS', 'OLEActionVerbs')
    ]),
    ('EffectRestartType', '3ABF2EB1', 'int32', 'WrpCs_EffectRe_5A529733', [
        ('NOT_DEFINED', 'NotDefined'), ('ALWAYS', 'Always'), ('WHEN_NOT_ACTIVE', 'WhenNotActive'), ('NEVER',
        'Never')
    ]),
    ('EffectSubtype', '21B881CC', 'int32', 'WrpCs_EffectSu_01E5D860', [
        ('NONE', 'None'), ('ACROSS', 'Across'), ('BOTTOM', 'Bottom'), ('BOTTOM_LEFT', 'BottomLeft'),
        ('BOTTOM_RIGHT', 'BottomRight'), ('CENTER', 'Center'), ('CLOCKWISE', 'Clockwise'), ('COUNTER_CLOCKWISE',
        'CounterClockwise'), ('GRADUAL_AND_CYCLE_CLOCKWISE', 'GradualAndCycleClockwise'),
        ('GRADUAL_AND_CYCLE_COUNTER_CLOCKWISE', 'GradualAndCycleCounterClockwise'), ('DOWN', 'Down'), ('DOWN_LEFT',
        'DownLeft'), ('DOWN_RIGHT', 'DownRight'), ('FONT_ALL_CAPS', 'FontAllCaps'), ('FONT_BOLD', 'FontBold'),
        ('FONT_ITALIC', 'FontItalic'), ('FONT_SHADOW', 'FontShadow'), ('FONT_STRIKETHROUGH', 'FontStrikethrough'),
        ('FONT_UNDERLINE', 'FontUnderline'), ('GRADUAL', 'Gradual'), ('HORIZONTAL', 'Horizontal'), ('HORIZONTAL_IN',
        'HorizontalIn'), ('HORIZONTAL_OUT', 'HorizontalOut'), ('IN', 'In'), ('IN_BOTTOM', 'InBottom'), ('IN_CENTER',
        'InCenter'), ('IN_SLIGHTLY', 'InSlightly'), ('INSTANT', 'Instant'), ('LEFT', 'Left'), ('ORDINAL_MASK',
        'OrdinalMask'), ('OUT', 'Out'), ('OUT_BOTTOM', 'OutBottom'), ('OUT_CENTER', 'OutCenter'), ('OUT_SLIGHTLY',
        'OutSlightly'), ('RIGHT', 'Right'), ('SLIGHTLY', 'Slightly'), ('TOP', 'Top'), ('TOP_LEFT', 'TopLeft'),
        ('TOP_RIGHT', 'TopRight'), ('UP', 'Up'), ('UP_LEFT', 'UpLeft'), ('UP_RIGHT', 'UpRight'), ('VERTICAL',
        'Vertical'), ('VERTICAL_IN', 'VerticalIn'), ('VERTICAL_OUT', 'VerticalOut'), ('WHEEL1', 'Wheel1'),
        ('WHEEL2', 'Wheel2'), ('WHEEL3', 'Wheel3'), ('WHEEL4', 'Wheel4'), ('WHEEL8', 'Wheel8')
    ]),
    ('EffectTriggerType', '2549057C', 'int32', 'WrpCs_EffectTr_C53FECAE', [
        ('AFTER_PREVIOUS', 'AfterPrevious'), ('ON_CLICK', 'OnClick'), ('WITH_PREVIOUS', 'WithPrevious')
    ]),
    ('EffectType', '759311E0', 'int32', 'WrpCs_EffectTy_9536921B', [
        ('APPEAR', 'Appear'), ('CURVE_UP_DOWN', 'CurveUpDown'), ('ASCEND', 'Ascend'), ('BLAST', 'Blast'), ('BLINDS',
        'Blinds'), ('BLINK', 'Blink'), ('BOLD_FLASH', 'BoldFlash'), ('BOLD_REVEAL', 'BoldReveal'), ('BOOMERANG',
        'Boomerang'), ('BOUNCE', 'Bounce'), ('BOX', 'Box'), ('BRUSH_ON_COLOR', 'BrushOnColor'),
        ('BRUSH_ON_UNDERLINE', 'BrushOnUnderline'), ('CENTER_REVOLVE', 'CenterRevolve'), ('CHANGE_FILL_COLOR',
        'ChangeFillColor'), ('CHANGE_FONT', 'ChangeFont'), ('CHANGE_FONT_COLOR', 'ChangeFontColor'),
        ('CHANGE_FONT_SIZE', 'ChangeFontSize'), ('CHANGE_FONT_STYLE', 'ChangeFontStyle'), ('CHANGE_LINE_COLOR',
        'ChangeLineColor'), ('CHECKERBOARD', 'Checkerboard'), ('CIRCLE', 'Circle'), ('COLOR_BLEND', 'ColorBlend'),
        ('COLOR_TYPEWRITER', 'ColorTypewriter'), ('COLOR_WAVE', 'ColorWave'), ('COMPLEMENTARY_COLOR',
        'ComplementaryColor'), ('COMPLEMENTARY_COLOR2', 'ComplementaryColor2'), ('COMPRESS', 'Compress'),
        ('CONTRASTING_COLOR', 'ContrastingColor'), ('CRAWL', 'Crawl'), ('CREDITS', 'Credits'), ('CUSTOM', 'Custom'),
        ('DARKEN', 'Darken'), ('DESATURATE', 'Desaturate'), ('DESCEND', 'Descend'), ('DIAMOND', 'Diamond'),
        ('DISSOLVE', 'Dissolve'), ('EASE_IN_OUT', 'EaseInOut'), ('EXPAND', 'Expand'), ('FADE', 'Fade'),
        ('FADED_SWIVEL', 'FadedSwivel'), ('FADED_ZOOM', 'FadedZoom'), ('FLASH_BULB', 'FlashBulb'), ('FLASH_ONCE',
        'FlashOnce'), ('FLICKER', 'Flicker'), ('FLIP', 'Flip'), ('FLOAT', 'Float'), ('FLY', 'Fly'), ('FOLD',
        'Fold'), ('GLIDE', 'Glide'), ('GROW_AND_TURN', 'GrowAndTurn'), ('GROW_SHRINK', 'GrowShrink'),
        ('GROW_WITH_COLOR', 'GrowWithColor'), ('LIGHTEN', 'Lighten'), ('LIGHT_SPEED', 'LightSpeed'), ('MEDIA_PAUSE',
        'MediaPause'), ('MEDIA_PLAY', 'MediaPlay'), ('MEDIA_STOP', 'MediaStop'), ('PATH_4_POINT_STAR',
        'Path4PointStar'), ('PATH_5_POINT_STAR', 'Path5PointStar'), ('PATH_6_POINT_STAR', 'Path6PointStar'),
        ('PATH_8_POINT_STAR', 'Path8PointStar'), ('PATH_ARC_DOWN', 'PathArcDown'), ('PATH_ARC_LEFT', 'PathArcLeft'),
        ('PATH_ARC_RIGHT', 'PathArcRight'), ('PATH_ARC_UP', 'PathArcUp'), ('PATH_BEAN', 'PathBean'),
        ('PATH_BOUNCE_LEFT', 'PathBounceLeft'), ('PATH_BOUNCE_RIGHT', 'PathBounceRight'), ('PATH_BUZZSAW',
        'PathBuzzsaw'), ('PATH_CIRCLE', 'PathCircle'), ('PATH_CRESCENT_MOON', 'PathCrescentMoon'),
        ('PATH_CURVED_SQUARE', 'PathCurvedSquare'), ('PATH_CURVED_X', 'PathCurvedX'), ('PATH_CURVY_LEFT',
        'PathCurvyLeft'), ('PATH_CURVY_RIGHT', 'PathCurvyRight'), ('PATH_CURVY_STAR', 'PathCurvyStar'),
        ('PATH_DECAYING_WAVE', 'PathDecayingWave'), ('PATH_DIAGONAL_DOWN_RIGHT', 'PathDiagonalDownRight'),
        ('PATH_DIAGONAL_UP_RIGHT', 'PathDiagonalUpRight'), ('PATH_DIAMOND', 'PathDiamond'), ('PATH_DOWN',
        'PathDown'), ('PATH_EQUAL_TRIANGLE', 'PathEqualTriangle'), ('PATH_FIGURE_8_FOUR', 'PathFigure8Four'),
        ('PATH_FOOTBALL', 'PathFootball'), ('PATH_FUNNEL', 'PathFunnel'), ('PATH_HEART', 'PathHeart'),
        ('PATH_HEARTBEAT', 'PathHeartbeat'), ('PATH_HEXAGON', 'PathHexagon'), ('PATH_HORIZONTAL_FIGURE8',
        'PathHorizontalFigure8'), ('PATH_INVERTED_SQUARE', 'PathInvertedSquare'), ('PATH_INVERTED_TRIANGLE',
        'PathInvertedTriangle'), ('PATH_LEFT', 'PathLeft'), ('PATH_LOOPDE_LOOP', 'PathLoopdeLoop'), ('PATH_NEUTRON',
        'PathNeutron'), ('PATH_OCTAGON', 'PathOctagon'), ('PATH_PARALLELOGRAM', 'PathParallelogram'),
        ('PATH_PEANUT', 'PathPeanut'), ('PATH_PENTAGON', 'PathPentagon'), ('PATH_PLUS', 'PathPlus'),
        ('PATH_POINTY_STAR', 'PathPointyStar'), ('PATH_RIGHT', 'PathRight'), ('PATH_RIGHT_TRIANGLE',
        'PathRightTriangle'), ('PATH_S_CURVE1', 'PathSCurve1'), ('PATH_S_CURVE2', 'PathSCurve2'), ('PATH_SINE_WAVE',
        'PathSineWave'), ('PATH_SPIRAL_LEFT', 'PathSpiralLeft'), ('PATH_SPIRAL_RIGHT', 'PathSpiralRight'),
        ('PATH_SPRING', 'PathSpring'), ('PATH_SQUARE', 'PathSquare'), ('PATH_STAIRS_DOWN', 'PathStairsDown'),
        ('PATH_SWOOSH', 'PathSwoosh'), ('PATH_TEARDROP', 'PathTeardrop'), ('PATH_TRAPEZOID', 'PathTrapezoid'),
        ('PATH_TURN_DOWN', 'PathTurnDown'), ('PATH_TURN_RIGHT', 'PathTurnRight'), ('PATH_TURN_UP', 'PathTurnUp'),
        ('PATH_TURN_UP_RIGHT', 'PathTurnUpRight'), ('PATH_UP', 'PathUp'), ('PATH_USER', 'PathUser'),
        ('PATH_VERTICAL_FIGURE8', 'PathVerticalFigure8'), ('PATH_WAVE', 'PathWave'), ('PATH_ZIGZAG', 'PathZigzag'),
        ('PEEK', 'Peek'), ('PINWHEEL', 'Pinwheel'), ('PLUS', 'Plus'), ('RANDOM_BARS', 'RandomBars'),
        ('RANDOM_EFFECTS', 'RandomEffects'), ('RISE_UP', 'RiseUp'), ('SHIMMER', 'Shimmer'), ('SLING', 'Sling'),
        ('SPIN', 'Spin'), ('SPINNER', 'Spinner'), ('SPIRAL', 'Spiral'), ('SPLIT', 'Split'), ('STRETCH', 'Stretch'),
        ('STRIPS', 'Strips'), ('STYLE_EMPHASIS', 'StyleEmphasis'), ('SWISH', 'Swish'), ('SWIVEL', 'Swivel'),
        ('TEETER', 'Teeter'), ('THREAD', 'Thread'), ('TRANSPARENCY', 'Transparency'), ('UNFOLD', 'Unfold'),
        ('VERTICAL_GROW', 'VerticalGrow'), ('WAVE', 'Wave'), ('WEDGE', 'Wedge'), ('WHEEL', 'Wheel'), ('WHIP',
        'Whip'), ('WIPE', 'Wipe'), ('MAGNIFY', 'Magnify'), ('ZOOM', 'Zoom'), ('OLE_OBJECT_SHOW', 'OLEObjectShow'),
        ('OLE_OBJECT_EDIT', 'OLEObjectEdit'), ('OLE_OBJECT_OPEN', 'OLEObjectOpen')
    ]),
    ('FilterEffectRevealType', 'F456BD8C', 'int32', 'WrpCs_FilterEf_94994D8C', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('IN', 'In'), ('OUT', 'Out')
    ]),
    ('FilterEffectSubtype', '89E37123', 'int32', 'WrpCs_FilterEf_29C6A357', [
        ('NONE', 'None'), ('ACROSS', 'Across'), ('DOWN', 'Down'), ('DOWN_LEFT', 'DownLeft'), ('DOWN_RIGHT',
        'DownRight'), ('FROM_BOTTOM', 'FromBottom'), ('FROM_LEFT', 'FromLeft'), ('FROM_RIGHT', 'FromRight'),
        ('FROM_TOP', 'FromTop'), ('HORIZONTAL', 'Horizontal'), ('IN', 'In'), ('IN_HORIZONTAL', 'InHorizontal'),
        ('IN_VERTICAL', 'InVertical'), ('LEFT', 'Left'), ('OUT', 'Out'), ('OUT_HORIZONTAL', 'OutHorizontal'),
        ('OUT_VERTICAL', 'OutVertical'), ('RIGHT', 'Right'), ('SPOKES1', 'Spokes1'), ('SPOKES2', 'Spokes2'),
        ('SPOKES3', 'Spokes3'), ('SPOKES4', 'Spokes4'), ('SPOKES8', 'Spokes8'), ('UP', 'Up'), ('UP_LEFT', 'UpLeft'),
        ('UP_RIGHT', 'UpRight'), ('VERTICAL', 'Vertical')
    ]),
    ('FilterEffectType', 'DD80D357', 'int32', 'WrpCs_FilterEf_3D5ABAB8', [
        ('NONE', 'None'), ('BARN', 'Barn'), ('BLINDS', 'Blinds'), ('BOX', 'Box'), ('CHECKERBOARD', 'Checkerboard'),
        ('CIRCLE', 'Circle'), ('DIAMOND', 'Diamond'), ('DISSOLVE', 'Dissolve'), ('FADE', 'Fade'), ('IMAGE',
        'Image'), ('PIXELATE', 'Pixelate'), ('PLUS', 'Plus'), ('RANDOM_BAR', 'RandomBar'), ('SLIDE', 'Slide'),
        ('STRETCH', 'Stretch'), ('STRIPS', 'Strips'), ('WEDGE', 'Wedge'), ('WHEEL', 'Wheel'), ('WIPE', 'Wipe')
    ]),
    ('MotionCommandPathType', '9E403C92', 'int32', 'WrpCs_MotionCo_FE25B67A', [
        ('MOVE_TO', 'MoveTo'), ('LINE_TO', 'LineTo'), ('CURVE_TO', 'CurveTo'), ('CLOSE_LOOP', 'CloseLoop'), ('END',
        'End')
    ]),
    ('MotionOriginType', '88734E3F', 'int32', 'WrpCs_MotionOr_68D8E895', [
        ('NOT_DEFINED', 'NotDefined'), ('PARENT', 'Parent'), ('LAYOUT', 'Layout')
    ]),
    ('MotionPathEditMode', 'B63181F7', 'int32', 'WrpCs_MotionPa_D6ACF0B4', [
        ('NOT_DEFINED', 'NotDefined'), ('RELATIVE', 'Relative'), ('FIXED', 'Fixed')
    ]),
    ('MotionPathPointsType', 'BEF274B6', 'int32', 'WrpCs_MotionPa_5ED65212', [
        ('NONE', 'None'), ('AUTO', 'Auto'), ('CORNER', 'Corner'), ('STRAIGHT', 'Straight'), ('SMOOTH', 'Smooth'),
        ('CURVE_AUTO', 'CurveAuto'), ('CURVE_CORNER', 'CurveCorner'), ('CURVE_STRAIGHT', 'CurveStraight'),
        ('CURVE_SMOOTH', 'CurveSmooth')
    ]),
    ('PropertyCalcModeType', '4B2EEB29', 'int32', 'WrpCs_Property_6BA95717', [
        ('NOT_DEFINED', 'NotDefined'), ('DISCRETE', 'Discrete'), ('LINEAR', 'Linear'), ('FORMULA', 'Formula')
    ]),
    ('PropertyValueType', '2E3432EB', 'int32', 'WrpCs_Property_CEEB29C3', [
        ('NOT_DEFINED', 'NotDefined'), ('STRING', 'String'), ('NUMBER', 'Number'), ('COLOR', 'Color')
    ]),
]

# BehaviorProperty's static members: (Python name, .NET name), in order.
BEHAVIOR_PROPERTY_STATICS = [
    ('ppt_x', 'PptX'), ('ppt_y', 'PptY'), ('ppt_w', 'PptW'), ('ppt_h', 'PptH'), ('ppt_c', 'PptC'), ('ppt_r',
    'PptR'), ('x_shear', 'XShear'), ('y_shear', 'YShear'), ('image', 'Image'), ('scale_x', 'ScaleX'), ('scale_y',
    'ScaleY'), ('r', 'R'), ('style_opacity', 'StyleOpacity'), ('style_rotation', 'StyleRotation'),
    ('style_visibility', 'StyleVisibility'), ('style_color', 'StyleColor'), ('style_font_size', 'StyleFontSize'),
    ('style_font_weight', 'StyleFontWeight'), ('style_font_style', 'StyleFontStyle'), ('style_font_family',
    'StyleFontFamily'), ('style_text_effect_emboss', 'StyleTextEffectEmboss'), ('style_text_shadow',
    'StyleTextShadow'), ('style_text_transform', 'StyleTextTransform'), ('style_text_decoration_underline',
    'StyleTextDecorationUnderline'), ('style_text_effect_outline', 'StyleTextEffectOutline'),
    ('style_text_decoration_line_through', 'StyleTextDecorationLineThrough'), ('style_s_rotation',
    'StyleSRotation'), ('image_data_crop_top', 'ImageDataCropTop'), ('image_data_crop_bottom',
    'ImageDataCropBottom'), ('image_data_crop_left', 'ImageDataCropLeft'), ('image_data_crop_right',
    'ImageDataCropRight'), ('image_data_gain', 'ImageDataGain'), ('image_data_blacklevel', 'ImageDataBlacklevel'),
    ('image_data_gamma', 'ImageDataGamma'), ('image_data_grayscale', 'ImageDataGrayscale'), ('image_data_chromakey',
    'ImageDataChromakey'), ('fill_on', 'FillOn'), ('fill_type', 'FillType'), ('fill_opacity', 'FillOpacity'),
    ('fill_color2', 'FillColor2'), ('fill_method', 'FillMethod'), ('fill_opacity2', 'FillOpacity2'), ('fill_angle',
    'FillAngle'), ('fill_focus', 'FillFocus'), ('fill_focus_position_x', 'FillFocusPositionX'),
    ('fill_focus_position_y', 'FillFocusPositionY'), ('fill_focus_size_x', 'FillFocusSizeX'), ('fill_focus_size_y',
    'FillFocusSizeY'), ('stroke_on', 'StrokeOn'), ('stroke_color', 'StrokeColor'), ('stroke_weight',
    'StrokeWeight'), ('stroke_opacity', 'StrokeOpacity'), ('stroke_line_style', 'StrokeLineStyle'),
    ('stroke_dash_style', 'StrokeDashStyle'), ('stroke_fill_type', 'StrokeFillType'), ('stroke_src', 'StrokeSrc'),
    ('stroke_color2', 'StrokeColor2'), ('stroke_image_size_x', 'StrokeImageSizeX'), ('stroke_image_size_y',
    'StrokeImageSizeY'), ('stroke_start_arrow', 'StrokeStartArrow'), ('stroke_end_arrow', 'StrokeEndArrow'),
    ('stroke_start_arrow_width', 'StrokeStartArrowWidth'), ('stroke_start_arrow_length', 'StrokeStartArrowLength'),
    ('stroke_end_arrow_width', 'StrokeEndArrowWidth'), ('stroke_end_arrow_length', 'StrokeEndArrowLength'),
    ('shadow_on', 'ShadowOn'), ('shadow_type', 'ShadowType'), ('shadow_color', 'ShadowColor'), ('shadow_color2',
    'ShadowColor2'), ('shadow_opacity', 'ShadowOpacity'), ('shadow_offset_x', 'ShadowOffsetX'), ('shadow_offset_y',
    'ShadowOffsetY'), ('shadow_offset_2x', 'ShadowOffset2X'), ('shadow_offset_2y', 'ShadowOffset2Y'),
    ('shadow_origin_x', 'ShadowOriginX'), ('shadow_origin_y', 'ShadowOriginY'), ('shadow_matrix_xto_x',
    'ShadowMatrixXtoX'), ('shadow_matrix_xto_y', 'ShadowMatrixXtoY'), ('shadow_matrix_yto_x', 'ShadowMatrixYtoX'),
    ('shadow_matrix_yto_y', 'ShadowMatrixYtoY'), ('shadow_matrix_perspective_x', 'ShadowMatrixPerspectiveX'),
    ('shadow_matrix_perspective_y', 'ShadowMatrixPerspectiveY'), ('skew_on', 'SkewOn'), ('skew_offset_x',
    'SkewOffsetX'), ('skew_offset_y', 'SkewOffsetY'), ('skew_origin_x', 'SkewOriginX'), ('skew_origin_y',
    'SkewOriginY'), ('skew_matrix_xto_x', 'SkewMatrixXtoX'), ('skew_matrix_xto_y', 'SkewMatrixXtoY'),
    ('skew_matrix_yto_x', 'SkewMatrixYtoX'), ('skew_matrix_yto_y', 'SkewMatrixYtoY'), ('skew_matrix_perspective_x',
    'SkewMatrixPerspectiveX'), ('skew_matrix_perspective_y', 'SkewMatrixPerspectiveY'), ('extrusion_on',
    'ExtrusionOn'), ('extrusion_type', 'ExtrusionType'), ('extrusion_render', 'ExtrusionRender'),
    ('extrusion_view_point_origin_x', 'ExtrusionViewPointOriginX'), ('extrusion_view_point_origin_y',
    'ExtrusionViewPointOriginY'), ('extrusion_view_point_x', 'ExtrusionViewPointX'), ('extrusion_view_point_y',
    'ExtrusionViewPointY'), ('extrusion_view_point_z', 'ExtrusionViewPointZ'), ('extrusion_plane',
    'ExtrusionPlane'), ('extrusion_skew_angle', 'ExtrusionSkewAngle'), ('extrusion_skew_amt', 'ExtrusionSkewAmt'),
    ('extrusion_back_depth', 'ExtrusionBackDepth'), ('extrusion_fore_depth', 'ExtrusionForeDepth'),
    ('extrusion_orientation_x', 'ExtrusionOrientationX'), ('extrusion_orientation_y', 'ExtrusionOrientationY'),
    ('extrusion_orientation_z', 'ExtrusionOrientationZ'), ('extrusion_orientation_angle',
    'ExtrusionOrientationAngle'), ('extrusion_color', 'ExtrusionColor'), ('extrusion_rotation_angle_x',
    'ExtrusionRotationAngleX'), ('extrusion_rotation_angle_y', 'ExtrusionRotationAngleY'),
    ('extrusion_lock_rotation_center', 'ExtrusionLockRotationCenter'), ('extrusion_auto_rotation_center',
    'ExtrusionAutoRotationCenter'), ('extrusion_rotation_center_x', 'ExtrusionRotationCenterX'),
    ('extrusion_rotation_center_y', 'ExtrusionRotationCenterY'), ('extrusion_rotation_center_z',
    'ExtrusionRotationCenterZ'), ('extrusion_color_mode', 'ExtrusionColorMode')
]

# name, kind, Python base ("-": object), marker set ("-": none), shim class
DUDEZEHOW_ROWS = """
CornerDirectionTransition class TransitionValueBase ITransitionValueBase,ICornerDirectionTransition WrpCs_CornerDi_CD1A86E1
DudezEhowTransition class - IDudezEhowTransition WrpCs_DudezEho_5B5D0732
EightDirectionTransition class TransitionValueBase ITransitionValueBase,IEightDirectionTransition WrpCs_EightDir_E5B40781
EmptyTransition class TransitionValueBase ITransitionValueBase,IEmptyTransition WrpCs_EmptyTra_6A9CFB87
FlyThroughTransition class TransitionValueBase ITransitionValueBase,IFlyThroughTransition WrpCs_FlyThrou_EFF6E1BB
GlitterTransition class TransitionValueBase ITransitionValueBase,IGlitterTransition WrpCs_GlitterT_8A2B5D9E
ICornerDirectionTransition interface - ITransitionValueBase WrpCs_ICornerD_54DB92FD
IEightDirectionTransition interface - ITransitionValueBase WrpCs_IEightDi_A41E3D55
IEmptyTransition interface - ITransitionValueBase WrpCs_IEmptyTr_53EA1572
IFlyThroughTransition interface - ITransitionValueBase WrpCs_IFlyThro_CE1754A8
IGlitterTransition interface - ITransitionValueBase WrpCs_IGlitter_63086136
IInOutTransition interface - ITransitionValueBase WrpCs_IInOutTr_EF1AC3DE
ILeftRightDirectionTransition interface - ITransitionValueBase WrpCs_ILeftRig_1025DD06
IMorphTransition interface - ITransitionValueBase WrpCs_IMorphTr_56107404
IOptionalBlackTransition interface - ITransitionValueBase WrpCs_IOptiona_77D671A7
IOrientationTransition interface - ITransitionValueBase WrpCs_IOrienta_80BECE0A
IRevealTransition interface - ITransitionValueBase WrpCs_IRevealT_97100965
IRippleTransition interface - ITransitionValueBase WrpCs_IRippleT_BC4830EB
IShredTransition interface - ITransitionValueBase WrpCs_IShredTr_C638248D
ISideDirectionTransition interface - ITransitionValueBase WrpCs_ISideDir_F023DBE9
ISplitTransition interface - ITransitionValueBase WrpCs_ISplitTr_AC9DA579
ITransitionValueBase interface - - WrpCs_ITransit_38C5F902
IWheelTransition interface - ITransitionValueBase WrpCs_IWheelTr_75974C4D
InOutTransition class TransitionValueBase ITransitionValueBase,IInOutTransition WrpCs_InOutTra_86780D2D
LeftRightDirectionTransition class TransitionValueBase ITransitionValueBase,ILeftRightDirectionTransition WrpCs_LeftRigh_21145C64
MorphTransition class TransitionValueBase ITransitionValueBase,IMorphTransition WrpCs_MorphTra_BF275FC2
OptionalBlackTransition class TransitionValueBase ITransitionValueBase,IOptionalBlackTransition WrpCs_Optional_8ED1F3D4
OrientationTransition class TransitionValueBase ITransitionValueBase,IOrientationTransition WrpCs_Orientat_C9DFBE0A
RevealTransition class TransitionValueBase ITransitionValueBase,IRevealTransition WrpCs_RevealTr_3678FB57
RippleTransition class TransitionValueBase ITransitionValueBase,IRippleTransition WrpCs_RippleTr_5DE98D31
ShredTransition class TransitionValueBase ITransitionValueBase,IShredTransition WrpCs_ShredTra_0FAD13B7
SideDirectionTransition class TransitionValueBase ITransitionValueBase,ISideDirectionTransition WrpCs_SideDire_59A9747C
SplitTransition class TransitionValueBase ITransitionValueBase,ISplitTransition WrpCs_SplitTra_B5C5F03F
TransitionValueBase class - ITransitionValueBase WrpCs_Transiti_B137B8AB
WheelTransition class TransitionValueBase ITransitionValueBase,IWheelTransition WrpCs_WheelTra_AC6EAE84
"""

DUDEZEHOW_READY_FIRST = ["IDudezEhowTransition"]

# name, builder hash, width, shim class, members (Python name, .NET name)
DUDEZEHOW_ENUMS = [
    ('TransitionCornerAndCenterDirectionType', 'DDF17C07', 'int32', 'WrpCs_Transiti_DDDDF12B', [
        ('LEFT_DOWN', 'LeftDown'), ('LEFT_UP', 'LeftUp'), ('RIGHT_DOWN', 'RightDown'), ('RIGHT_UP', 'RightUp'),
        ('CENTER', 'Center')
    ]),
    ('TransitionCornerDirectionType', '2DD41D52', 'int32', 'WrpCs_Transiti_2DE0BA70', [
        ('LEFT_DOWN', 'LeftDown'), ('LEFT_UP', 'LeftUp'), ('RIGHT_DOWN', 'RightDown'), ('RIGHT_UP', 'RightUp')
    ]),
    ('TransitionEightDirectionType', '4D71DA67', 'int32', 'WrpCs_Transiti_4D9D75DC', [
        ('LEFT_DOWN', 'LeftDown'), ('LEFT_UP', 'LeftUp'), ('RIGHT_DOWN', 'RightDown'), ('RIGHT_UP', 'RightUp'),
        ('LEFT', 'Left'), ('UP', 'Up'), ('DOWN', 'Down'), ('RIGHT', 'Right')
    ]),
    ('TransitionInOutDirectionType', '63A4537D', 'int32', 'WrpCs_Transiti_63D0EEF1', [
        ('IN', 'In'), ('OUT', 'Out')
    ]),
    ('TransitionLeftRightDirectionType', '29FC76A3', 'int32', 'WrpCs_Transiti_29A8CBEC', [
        ('LEFT', 'Left'), ('RIGHT', 'Right')
    ]),
    ('TransitionMorphType', 'DFA0A596', 'int32', 'WrpCs_Transiti_DFEC5E11', [
        ('BY_OBJECT', 'ByObject'), ('BY_WORD', 'ByWord'), ('BY_CHAR', 'ByChar')
    ]),
    ('TransitionPattern', 'C70AE122', 'int32', 'WrpCs_Transiti_C7965D1F', [
        ('DIAMOND', 'Diamond'), ('HEXAGON', 'Hexagon')
    ]),
    ('TransitionShredPattern', '6F22EC37', 'int32', 'WrpCs_Transiti_6F0E7B9A', [
        ('STRIP', 'Strip'), ('RECTANGLE', 'Rectangle')
    ]),
    ('TransitionSideDirectionType', 'D94A5B3B', 'int32', 'WrpCs_Transiti_D996FF80', [
        ('LEFT', 'Left'), ('UP', 'Up'), ('DOWN', 'Down'), ('RIGHT', 'Right')
    ]),
    ('TransitionSoundMode', '07681D08', 'int32', 'WrpCs_Transiti_07B4D682', [
        ('NOT_DEFINED', 'NotDefined'), ('START_SOUND', 'StartSound'), ('STOP_PREVOIUS_SOUND', 'StopPrevoiusSound')
    ]),
    ('TransitionSpeed', '2055F632', 'int32', 'WrpCs_Transiti_202182EF', [
        ('FAST', 'Fast'), ('MEDIUM', 'Medium'), ('SLOW', 'Slow')
    ]),
    ('TransitionType', '07506AC3', 'int32', 'WrpCs_Transiti_073C2665', [
        ('NONE', 'None'), ('BLINDS', 'Blinds'), ('CHECKER', 'Checker'), ('CIRCLE', 'Circle'), ('COMB', 'Comb'),
        ('COVER', 'Cover'), ('CUT', 'Cut'), ('DIAMOND', 'Diamond'), ('DISSOLVE', 'Dissolve'), ('FADE', 'Fade'),
        ('NEWSFLASH', 'Newsflash'), ('PLUS', 'Plus'), ('PULL', 'Pull'), ('PUSH', 'Push'), ('RANDOM', 'Random'),
        ('RANDOM_BAR', 'RandomBar'), ('SPLIT', 'Split'), ('STRIPS', 'Strips'), ('WEDGE', 'Wedge'), ('WHEEL',
        'Wheel'), ('WIPE', 'Wipe'), ('ZOOM', 'Zoom'), ('VORTEX', 'Vortex'), ('SWITCH', 'Switch'), ('FLIP', 'Flip'),
        ('RIPPLE', 'Ripple'), ('HONEYCOMB', 'Honeycomb'), ('CUBE', 'Cube'), ('BOX', 'Box'), ('ROTATE', 'Rotate'),
        ('ORBIT', 'Orbit'), ('DOORS', 'Doors'), ('WINDOW', 'Window'), ('FERRIS', 'Ferris'), ('GALLERY', 'Gallery'),
        ('CONVEYOR', 'Conveyor'), ('PAN', 'Pan'), ('GLITTER', 'Glitter'), ('WARP', 'Warp'), ('FLYTHROUGH',
        'Flythrough'), ('FLASH', 'Flash'), ('SHRED', 'Shred'), ('REVEAL', 'Reveal'), ('WHEEL_REVERSE',
        'WheelReverse'), ('FALL_OVER', 'FallOver'), ('DRAPE', 'Drape'), ('CURTAINS', 'Curtains'), ('WIND', 'Wind'),
        ('PRESTIGE', 'Prestige'), ('FRACTURE', 'Fracture'), ('CRUSH', 'Crush'), ('PEEL_OFF', 'PeelOff'),
        ('PAGE_CURL_DOUBLE', 'PageCurlDouble'), ('PAGE_CURL_SINGLE', 'PageCurlSingle'), ('AIRPLANE', 'Airplane'),
        ('ORIGAMI', 'Origami'), ('MORPH', 'Morph')
    ]),
]



def rows(table):
    """The rows of a type table as tuples (name, kind, base, markers, shim)."""
    return [tuple(line.split(" ")) for line in table.strip().splitlines()]
