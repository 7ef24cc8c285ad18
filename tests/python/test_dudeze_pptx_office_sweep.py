"""More of what PowerPoint writes, each in a small deck of its exact form:
hidden slides and a slide's own colour map, headers and footers of masters,
layouts and the notes master, builds of paragraphs, graphics and charts,
a transition's sound, sounds of a CD, a file or QuickTime, links a run's
hover follows, relationships numbered out of order, macro-enabled decks and macros run by a click, signatures,
the show's range of slides, the views of outlines and sorters, sections,
a slide's theme override and custom XML its data names. Each is loaded and
saved back with no change and must keep its every part, element and
attribute, under the same part names and relationship ids; the re-save
read and saved again is the same package; LibreOffice draws the re-save as
the original and velmora's thumbnails as LibreOffice draws the original."""
import datetime
import os
import tempfile
import unittest

import image_support
import office_support
import pptx_producer_support as producer
import resave_support
import test_dudeze_pptx_diagrams as diagrams
import test_dudeze_pptx_office_constructs as constructs
import test_dudeze_pptx_resave as resave_suite
import velmora_support
from pptx_dml_support import loaded, picture, saved
from test_dudeze_pptx_held import saved_warned
from velmora import dudeze, mirotal
from velmora.dudeze import export
from pptx_foreign_support import NS_DECL, _CT, _PML, _R, package, xfrm
from test_dudeze_pptx_foreign import WORKBOOK
from pptx_producer_support import (P14, PLAIN_TREE, PNG, PRESENTATION, RECT, SLIDE, WAV, deck, edited, ext_list,
                                   shape, solid)

SLIDE2 = "ppt/slides/slide2.xml"
WAV_DEFAULT = ("[Content_Types].xml", '<Default Extension="png"',
               '<Default Extension="wav" ContentType="audio/wav"/><Default Extension="png"')


def two_slides(second=PLAIN_TREE, edits=()):
    return edited(package([(1, PLAIN_TREE), (1, second)]), list(edits))


# ------------------------------------------------------------------ pages

def hidden_slide_deck():
    """The second slide hidden from the show."""
    return two_slides(edits=[(SLIDE2, "<p:sld ", '<p:sld show="0" ')])


def colour_map_override_deck():
    """A slide mapping its backgrounds to the theme's dark colours, its text to the light."""
    override = ('<a:overrideClrMapping bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2" accent1="accent1" accent2="accent2" '
                'accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" '
                'folHlink="folHlink"/>')
    tree = PLAIN_TREE + shape(3, "Dark", xfrm(300, 200, 200, 100) + RECT
                              + '<a:solidFill><a:schemeClr val="bg1"/></a:solidFill>')
    return deck(tree, [producer.FORMATTED_THEME, (SLIDE, "<a:masterClrMapping/>", override),
                       (SLIDE, "<p:cSld>", '<p:cSld><p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef>'
                                           '</p:bg>')])


def headers_footers_deck():
    """Headers and footers shown or not on the master, a layout and the notes master."""
    return producer.notes_package(edits=producer.headers_footers())


# ------------------------------------------------------------- animations

def _build_effect(node_id, spid, target, preset=10, cls="entr"):
    """A click effect fading in `target` (a p:tgtEl's content) of shape `spid`."""
    behaviour = ('<p:cBhvr><p:cTn id="%d" dur="1" fill="hold"><p:stCondLst><p:cond delay="0"/></p:stCondLst>'
                 '</p:cTn><p:tgtEl>%s</p:tgtEl><p:attrNameLst><p:attrName>style.visibility</p:attrName>'
                 '</p:attrNameLst></p:cBhvr>' % (node_id + 3, target))
    fade = ('<p:cBhvr><p:cTn id="%d" dur="500"/><p:tgtEl>%s</p:tgtEl></p:cBhvr>' % (node_id + 4, target))
    return ('<p:par><p:cTn id="%d" fill="hold"><p:stCondLst><p:cond delay="indefinite"/></p:stCondLst><p:childTnLst>'
            '<p:par><p:cTn id="%d" fill="hold"><p:stCondLst><p:cond delay="0"/></p:stCondLst><p:childTnLst><p:par>'
            '<p:cTn id="%d" presetID="%d" presetClass="%s" presetSubtype="0" fill="hold" grpId="0" '
            'nodeType="clickEffect"><p:stCondLst><p:cond delay="0"/></p:stCondLst><p:childTnLst><p:set>%s<p:to>'
            '<p:strVal val="visible"/></p:to></p:set><p:animEffect transition="in" filter="fade">%s</p:animEffect>'
            '</p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn></p:par>'
            % (node_id, node_id + 1, node_id + 2, preset, cls, behaviour, fade))


def _timing(effects, builds):
    return ('<p:timing><p:tnLst><p:par><p:cTn id="1" dur="indefinite" restart="never" nodeType="tmRoot">'
            '<p:childTnLst><p:seq concurrent="1" nextAc="seek"><p:cTn id="2" dur="indefinite" nodeType="mainSeq">'
            '<p:childTnLst>%s</p:childTnLst></p:cTn><p:prevCondLst><p:cond evt="onPrev" delay="0"><p:tgtEl>'
            '<p:sldTgt/></p:tgtEl></p:cond></p:prevCondLst><p:nextCondLst><p:cond evt="onNext" delay="0"><p:tgtEl>'
            '<p:sldTgt/></p:tgtEl></p:cond></p:nextCondLst></p:seq></p:childTnLst></p:cTn></p:par></p:tnLst>'
            '<p:bldLst>%s</p:bldLst></p:timing>' % ("".join(effects), builds))


def _paragraphs(shape_id, name, *words):
    body = "".join('<a:p><a:r><a:rPr lang="en-US" dirty="0"/><a:t>%s</a:t></a:r></a:p>' % w for w in words)
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr>%s%s'
            '<a:noFill/></p:spPr><p:txBody><a:bodyPr wrap="square" rtlCol="0"><a:spAutoFit/></a:bodyPr><a:lstStyle/>'
            '%s</p:txBody></p:sp>' % (shape_id, name, xfrm(50, 50, 300, 120), RECT, body))


CHART_FRAME = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Chart 3"/><p:cNvGraphicFramePr/><p:nvPr/>'
               '</p:nvGraphicFramePr><p:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></p:xfrm><a:graphic>'
               '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart xmlns:c="http://'
               'schemas.openxmlformats.org/drawingml/2006/chart" r:id="rId2"/></a:graphicData></a:graphic>'
               '</p:graphicFrame>' % tuple(v * 12700 for v in (360, 200, 300, 250)))
CHART = _CT + (
    '<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" %s><c:chart><c:plotArea>'
    '<c:layout/><c:barChart><c:barDir val="col"/><c:grouping val="clustered"/><c:varyColors val="0"/><c:ser>'
    '<c:idx val="0"/><c:order val="0"/><c:tx><c:v>Sales</c:v></c:tx><c:cat><c:strLit><c:ptCount val="2"/><c:pt idx="0">'
    '<c:v>East</c:v></c:pt><c:pt idx="1"><c:v>West</c:v></c:pt></c:strLit></c:cat><c:val><c:numLit><c:ptCount '
    'val="2"/><c:pt idx="0"><c:v>3</c:v></c:pt><c:pt idx="1"><c:v>5</c:v></c:pt></c:numLit></c:val></c:ser>'
    '<c:axId val="1"/><c:axId val="2"/></c:barChart><c:catAx><c:axId val="1"/><c:scaling><c:orientation val="minMax"/>'
    '</c:scaling><c:delete val="0"/><c:axPos val="b"/><c:crossAx val="2"/></c:catAx><c:valAx><c:axId val="2"/>'
    '<c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/><c:axPos val="l"/><c:crossAx val="1"/>'
    '</c:valAx></c:plotArea><c:plotVisOnly val="1"/></c:chart></c:chartSpace>' % NS_DECL)


def builds_deck():
    """Effects on each paragraph of a text built by paragraph, on a chart built
    by series, on a group built as one, and their builds as PowerPoint lists them."""
    group = ('<p:grpSp><p:nvGrpSpPr><p:cNvPr id="5" name="Group 4"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
             '<p:grpSpPr><a:xfrm><a:off x="635000" y="4445000"/><a:ext cx="2540000" cy="1270000"/><a:chOff '
             'x="635000" y="4445000"/><a:chExt cx="2540000" cy="1270000"/></a:xfrm></p:grpSpPr>%s%s</p:grpSp>'
             % (shape(6, "Left", xfrm(50, 350, 90, 100) + RECT + solid("ED7D31")),
                shape(7, "Right", xfrm(150, 350, 100, 100) + RECT + solid("70AD47"))))
    tree = _paragraphs(2, "TextBox 1", "First point", "Second point") + CHART_FRAME + group
    paragraph = '<p:spTgt spid="2"><p:txEl><p:pRg st="%d" end="%d"/></p:txEl></p:spTgt>'
    effects = [_build_effect(3, 2, paragraph % (0, 0)), _build_effect(8, 2, paragraph % (1, 1)),
               _build_effect(13, 4, '<p:spTgt spid="4"><p:graphicEl><a:chart seriesIdx="-3" categoryIdx="-3" '
                                    'bldStep="bg"/></p:graphicEl></p:spTgt>'),
               _build_effect(18, 5, '<p:spTgt spid="5"/>')]
    builds = ('<p:bldP spid="2" grpId="0" build="p" autoUpdateAnimBg="0"/><p:bldGraphic spid="4" grpId="0">'
              '<p:bldSub><a:bldChart bld="series"/></p:bldSub></p:bldGraphic><p:bldGraphic spid="5" grpId="0">'
              '<p:bldAsOne/></p:bldGraphic>')
    return deck(tree, [producer.FORMATTED_THEME, (SLIDE, "</p:clrMapOvr>", "</p:clrMapOvr>" + _timing(effects, builds))],
                slide_rels=[("rId2", "chart", "../charts/chart1.xml")],
                extra_parts={"ppt/charts/chart1.xml": CHART},
                content_types={"ppt/charts/chart1.xml": "application/vnd.openxmlformats-officedocument."
                                                        "drawingml.chart+xml"})


def _built(data, spid, target, build):
    """`data` with a click effect fading in `target` of shape `spid` and the slide's `build` of it."""
    return edited(data, [(SLIDE, "</p:clrMapOvr>", "</p:clrMapOvr>" + _timing([_build_effect(3, spid, target)], build))])


def object_builds_deck():
    """An embedded object's chart built by category, its background animated (PowerPoint's OLE chart build)."""
    return _built(producer.legacy_ole_deck(), 4, '<p:spTgt spid="4"><p:oleChartEl type="category" lvl="0"/></p:spTgt>',
                  '<p:bldOleChart spid="4" grpId="0" bld="category" animBg="1"/>')


def diagram_builds_deck():
    """A diagram built one node at a time, as PowerPoint writes its build."""
    return _built(diagrams.deck(), 5, '<p:spTgt spid="5"/>', '<p:bldDgm spid="5" grpId="0" bld="one"/>')


def transition_sound_deck():
    """A fade whose sound PowerPoint embeds, in its choice and its fallback, and
    a slide whose transition stops the sound playing."""
    def transition(duration, sound):
        return ('<mc:AlternateContent><mc:Choice xmlns:p14="%s" Requires="p14"><p:transition spd="med" '
                'p14:dur="%d"><p:fade/>%s</p:transition></mc:Choice><mc:Fallback><p:transition spd="med"><p:fade/>%s'
                '</p:transition></mc:Fallback></mc:AlternateContent>' % (P14, duration, sound, sound))
    started = '<p:sndAc><p:stSnd><p:snd r:embed="rId3" name="chimes.wav"/></p:stSnd></p:sndAc>'
    data = package([(1, PLAIN_TREE), (1, PLAIN_TREE)], extra_parts={
        "ppt/media/audio1.wav": WAV, "slide rels": [(1, ("rId3", "audio", "../media/audio1.wav"))]})
    return edited(data, [WAV_DEFAULT, (SLIDE, "</p:clrMapOvr>", "</p:clrMapOvr>" + transition(700, started)),
                         (SLIDE2, "</p:clrMapOvr>", "</p:clrMapOvr>" + transition(
                             1200, '<p:sndAc><p:endSnd/></p:sndAc>'))])


# ------------------------------------------------------- sounds and links

def _sound_icon(shape_id, name, y, medium, link=""):
    """A sound's icon as PowerPoint writes one: the picture and what it plays in its p:nvPr."""
    return ('<p:pic><p:nvPicPr><p:cNvPr id="%d" name="%s">%s</p:cNvPr><p:cNvPicPr><a:picLocks noChangeAspect="1"/>'
            '</p:cNvPicPr><p:nvPr>%s</p:nvPr></p:nvPicPr><p:blipFill><a:blip r:embed="rId2"/><a:stretch>'
            '<a:fillRect/></a:stretch></p:blipFill><p:spPr>%s%s</p:spPr></p:pic>'
            % (shape_id, name, link, medium, xfrm(300, y, 40, 40), RECT))


def sounds_deck():
    """Sounds of a CD's tracks, of an embedded wave file and of a linked
    QuickTime movie, each on its icon, the wave also played by a click."""
    tree = (PLAIN_TREE
            + _sound_icon(3, "CD Audio", 50, '<a:audioCd><a:st track="1" time="0"/><a:end track="3" time="15"/>'
                                            '</a:audioCd>')
            + _sound_icon(4, "chimes.wav", 150, '<a:wavAudioFile r:embed="rId3" name="chimes.wav"/>',
                          '<a:hlinkClick r:id="" action="ppaction://media"/>')
            + _sound_icon(5, "movie.mov", 250, '<a:quickTimeFile r:link="rId4"/>'))
    return deck(tree, [WAV_DEFAULT],
                slide_rels=[("rId2", "image", "../media/image1.png"), ("rId3", "audio", "../media/audio1.wav"),
                            ("rId4", "video", "file:///C:/Clips/movie.mov", "External")],
                extra_parts={"ppt/media/image1.png": PNG, "ppt/media/audio1.wav": WAV})


def mouse_over_deck():
    """Runs whose hover follows a link: to a page, to the next slide, with a sound."""
    run = '<a:r><a:rPr lang="en-US" dirty="0">%s</a:rPr><a:t>%s </a:t></a:r>'
    body = (run % ('<a:hlinkMouseOver r:id="rId3"/>', "Site") + run % (
        '<a:hlinkMouseOver r:id="" action="ppaction://hlinkshowjump?jump=nextslide"/>', "Next")
        + run % ('<a:hlinkMouseOver r:id="" action="ppaction://noaction" highlightClick="1"><a:snd r:embed="rId4" '
                 'name="chimes.wav"/></a:hlinkMouseOver>', "Sound"))
    tree = shape(2, "Hovered", xfrm(50, 50, 400, 100) + RECT + solid("4472C4")).replace(
        '<a:r><a:rPr lang="en-US" dirty="0"/><a:t>Words</a:t></a:r>', body)
    return deck(tree, [WAV_DEFAULT], slide_rels=[("rId3", "hyperlink", "https://example.com/hover", "External"),
                                                 ("rId4", "audio", "../media/audio1.wav")],
                extra_parts={"ppt/media/audio1.wav": WAV})


def relationship_ids_deck():
    """Relationships numbered as an editor left them: the presentation's
    master and slides out of order, a slide's layout after its hyperlinks."""
    link = '<a:r><a:rPr lang="en-US" dirty="0"><a:hlinkClick r:id="%s"/></a:rPr><a:t>%s </a:t></a:r>'
    tree = shape(5, "Linked", xfrm(50, 50, 400, 100) + RECT + solid("4472C4")).replace(
        '<a:r><a:rPr lang="en-US" dirty="0"/><a:t>Words</a:t></a:r>',
        link % ("rId8", "First") + link % ("rId3", "Second"))
    presentation = [(PRESENTATION, 'r:id="rId%d"' % old, 'r:id="rId%d"' % new) for old, new in ((1, 12), (2, 5), (3, 2))]
    rels = [("ppt/_rels/presentation.xml.rels", 'Id="rId%d"' % old, 'Id="rId%d"' % new)
            for old, new in ((1, 12), (2, 5), (3, 2))]
    return two_slides(edits=presentation + rels + [
        (SLIDE, PLAIN_TREE, PLAIN_TREE + tree),
        ("ppt/slides/_rels/slide1.xml.rels", 'Id="rId1"', 'Id="rId11"'),
        ("ppt/slides/_rels/slide1.xml.rels", "</Relationships>",
         '<Relationship Id="rId8" Type="%shyperlink" Target="https://example.com/first" TargetMode="External"/>'
         '<Relationship Id="rId3" Type="%shyperlink" Target="https://example.com/second" TargetMode="External"/>'
         '</Relationships>' % (_R, _R))])


# ----------------------------------------------------------------- macros

MACRO_MAIN = "application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml"


def macro_deck():
    """A macro-enabled deck with its VBA project, a shape running a macro on a
    click and one on its hover."""
    tree = (shape(2, "Run", xfrm(50, 50, 200, 100) + RECT + solid("4472C4"),
                  nv_ext='<a:hlinkClick r:id="" action="ppaction://macro?name=Module1.Hello"/>')
            + shape(3, "Hover", xfrm(300, 50, 200, 100) + RECT + solid("ED7D31"),
                    nv_ext='<a:hlinkHover r:id="" action="ppaction://macro?name=Module1.Bye"/>'))
    return edited(producer.macro_deck(), [(SLIDE, PLAIN_TREE, tree)])


# ------------------------------------------------------------- signatures

SIGNATURE = _CT + (
    '<Signature xmlns="http://www.w3.org/2000/09/xmldsig#" Id="idPackageSignature"><SignedInfo>'
    '<CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod '
    'Algorithm="http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"/><Reference Type="http://www.w3.org/2000/09/'
    'xmldsig#Object" URI="#idPackageObject"><DigestMethod Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/>'
    '<DigestValue>bm90IGEgcmVhbCBkaWdlc3Q=</DigestValue></Reference></SignedInfo><SignatureValue>bm90IGEgcmVhbCBz'
    'aWduYXR1cmU=</SignatureValue><Object Id="idPackageObject"><Manifest><Reference URI="/ppt/presentation.xml?'
    'ContentType=%spresentation.main+xml"><DigestMethod Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/>'
    '<DigestValue>bm90IGEgcmVhbCBkaWdlc3Q=</DigestValue></Reference></Manifest></Object></Signature>' % _PML)
_DSIG = "http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/"


def signed_deck():
    """A deck PowerPoint signed: the origin part the package relates, the signature it relates."""
    return deck(PLAIN_TREE, extra_parts={
        "_xmlsignatures/origin.sigs": b"", "_xmlsignatures/sig1.xml": SIGNATURE,
        "_xmlsignatures/_rels/origin.sigs.rels": producer.rels(("rId1", _DSIG + "signature", "sig1.xml"))},
        content_types={"_xmlsignatures/sig1.xml": "application/vnd.openxmlformats-package.digital-signature-"
                                                   "xmlsignature+xml"},
        edits=[("[Content_Types].xml", '<Default Extension="png"',
                '<Default Extension="sigs" ContentType="application/vnd.openxmlformats-package.digital-signature-'
                'origin"/><Default Extension="png"'),
               ("_rels/.rels", "</Relationships>", '<Relationship Id="rId9" Type="%sorigin" Target="_xmlsignatures/'
                                                   'origin.sigs"/></Relationships>' % _DSIG)])


# --------------------------------------------------------------- settings

def show_settings_deck(show):
    """The slide show's settings naming what it shows (`show`, a p:showPr's
    choice): a range of slides or a custom show."""
    props = producer.PRES_PROPS.replace("<p:sldAll/>", show).replace(
        '<p:showPr loop="1" showNarration="1">', '<p:showPr showNarration="1" useTimings="0">')
    deck = producer.presentation_parts([("presProps.xml", "presProps", _PML + "presProps+xml", props),
                                        producer.VIEW_PROPS_PART])
    return edited(deck, [(PRESENTATION, '<p:notesSz cx="6858000" cy="9144000"/>',
                          '<p:notesSz cx="6858000" cy="9144000"/><p:custShowLst><p:custShow name="Short" id="0">'
                          '<p:sldLst><p:sld r:id="rId2"/></p:sldLst></p:custShow></p:custShowLst>')])


# The views PowerPoint leaves after the outline and the sorter were shown,
# the sorter last.
VIEWS = (
    '<p:viewPr %s lastView="sldSorterView"><p:normalViewPr showOutlineIcons="0"><p:restoredLeft sz="34587" '
    'autoAdjust="0"/><p:restoredTop sz="86410" autoAdjust="0"/></p:normalViewPr><p:slideViewPr><p:cSldViewPr '
    'snapToGrid="0" snapToObjects="1" showGuides="1"><p:cViewPr varScale="1"><p:scale><a:sx n="99" d="100"/>'
    '<a:sy n="99" d="100"/></p:scale><p:origin x="-1032" y="-90"/></p:cViewPr><p:guideLst><p:guide orient="horz" '
    'pos="2160"/><p:guide pos="2880"/></p:guideLst></p:cSldViewPr></p:slideViewPr><p:outlineViewPr><p:cViewPr>'
    '<p:scale><a:sx n="33" d="100"/><a:sy n="33" d="100"/></p:scale><p:origin x="0" y="0"/></p:cViewPr><p:sldLst>'
    '<p:sld r:id="rId1" collapse="1"/></p:sldLst></p:outlineViewPr><p:notesTextViewPr><p:cViewPr><p:scale><a:sx '
    'n="100" d="100"/><a:sy n="100" d="100"/></p:scale><p:origin x="0" y="0"/></p:cViewPr></p:notesTextViewPr>'
    '<p:sorterViewPr showFormatting="0"><p:cViewPr><p:scale><a:sx n="66" d="100"/><a:sy n="66" d="100"/></p:scale>'
    '<p:origin x="0" y="0"/></p:cViewPr></p:sorterViewPr><p:gridSpacing cx="72008" cy="72008"/></p:viewPr>'
    % NS_DECL)


def views_deck():
    """The views, their outline relating its collapsed slide."""
    data = producer.presentation_parts([producer.PRES_PROPS_PART, ("viewProps.xml", "viewProps",
                                                                    _PML + "viewProps+xml", VIEWS)])
    return edited(data, [("ppt/_rels/viewProps.xml.rels", None, producer.rels(("rId1", "slide", "slides/slide1.xml")))])


def sections_deck():
    """Sections as PowerPoint 2013 writes them, one of them empty, beside the guides of p15."""
    sections = ext_list(
        "p", ("{521415D9-36F7-43E2-AB2F-B90AF26B5E84}", (
            '<p14:sectionLst xmlns:p14="%s"><p14:section name="Intro &amp; &#8220;Why&#8221;" '
            'id="{A1C3E5F7-1111-4222-8333-944455556661}"><p14:sldIdLst><p14:sldId id="256"/></p14:sldIdLst>'
            '</p14:section><p14:section name="Empty" id="{A1C3E5F7-1111-4222-8333-944455556662}"><p14:sldIdLst/>'
            '</p14:section><p14:section name="Rest" id="{A1C3E5F7-1111-4222-8333-944455556663}"><p14:sldIdLst>'
            '<p14:sldId id="257"/></p14:sldIdLst></p14:section></p14:sectionLst>' % P14)),
        ("{EFAFB233-063F-42B5-8137-9DF3F51BA10A}",
         '<p15:sldGuideLst xmlns:p15="%s"/>' % producer.P15))
    return two_slides(edits=[(PRESENTATION, "</p:presentation>", sections + "</p:presentation>")])


# --------------------------------------------------- themes and custom XML

THEME_OVERRIDE = _CT + (
    '<a:themeOverride xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:clrScheme name="Variant">'
    '<a:dk1><a:srgbClr val="000000"/></a:dk1><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1><a:dk2><a:srgbClr '
    'val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgbClr val="00B050"/></a:accent1>'
    '<a:accent2><a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4>'
    '<a:srgbClr val="FFC000"/></a:accent4><a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr '
    'val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/>'
    '</a:folHlink></a:clrScheme><a:fontScheme name="Variant"><a:majorFont><a:latin typeface="DejaVu Serif"/>'
    '<a:ea typeface=""/><a:cs typeface=""/></a:majorFont><a:minorFont><a:latin typeface="DejaVu Serif"/>'
    '<a:ea typeface=""/><a:cs typeface=""/></a:minorFont></a:fontScheme><a:fmtScheme name="Office"/>'
    '</a:themeOverride>')
THEME_FAMILY = ext_list("a", ("{05A4C25C-085E-4340-85A3-A5531E510DB2}",
                              '<thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" '
                              'name="Office Theme" id="{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}" '
                              'vid="{4A3C46E8-61CC-4603-A589-7422A47A8E4A}"/>'))


def theme_override_deck():
    """A slide's theme override of a variant (its colours and fonts), the theme naming its family."""
    tree = shape(2, "Accent", xfrm(50, 50, 200, 100) + RECT + '<a:solidFill><a:schemeClr val="accent1"/>'
                                                              '</a:solidFill>')
    return deck(tree, [(producer.THEME, "</a:themeElements></a:theme>",
                        "</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/>%s</a:theme>" % THEME_FAMILY)],
                slide_rels=[("rId4", "themeOverride", "../theme/themeOverride1.xml")],
                extra_parts={"ppt/theme/themeOverride1.xml": THEME_OVERRIDE},
                content_types={"ppt/theme/themeOverride1.xml": "application/vnd.openxmlformats-officedocument."
                                                                "themeOverride+xml"})


CUSTOM_ITEM = _CT + '<review xmlns="urn:example:review"><state>approved</state></review>'
CUSTOM_ITEM_PROPS = _CT + (
    '<ds:datastoreItem ds:itemID="{3F2504E0-4F89-41D3-9A0C-0305E82C3301}" xmlns:ds="http://schemas.openxmlformats.'
    'org/officeDocument/2006/customXml"><ds:schemaRefs><ds:schemaRef ds:uri="urn:example:review"/></ds:schemaRefs>'
    '</ds:datastoreItem>')


def _custom_item(n, words, schema):
    """Custom XML part `n` and its properties (naming `schema`, when given), by part name."""
    props = CUSTOM_ITEM_PROPS.replace("3301", "330%d" % n)
    if not schema:
        props = props.replace('<ds:schemaRef ds:uri="urn:example:review"/></ds:schemaRefs>', "</ds:schemaRefs>")
    return {"customXml/item%d.xml" % n: CUSTOM_ITEM.replace("approved", words),
            "customXml/itemProps%d.xml" % n: props,
            "customXml/_rels/item%d.xml.rels" % n: producer.rels(("rId1", "customXmlProps", "itemProps%d.xml" % n))}


def custom_data_deck():
    """A slide's and a shape's custom data naming custom XML, with its
    properties (of a schema and of none), beside a tag."""
    sp = PLAIN_TREE.replace("<p:nvPr/>", '<p:nvPr><p:custDataLst><p:custData r:id="rId5"/></p:custDataLst></p:nvPr>')
    props = "application/vnd.openxmlformats-officedocument.customXmlProperties+xml"
    return deck(sp, [(SLIDE, "</p:spTree></p:cSld>", '</p:spTree><p:custDataLst><p:custData r:id="rId7"/>'
                                                     '<p:tags r:id="rId6"/></p:custDataLst></p:cSld>')],
                slide_rels=[("rId5", "customXml", "../../customXml/item1.xml"),
                            ("rId6", "tags", "../tags/tag1.xml"), ("rId7", "customXml", "../../customXml/item2.xml")],
                extra_parts={**_custom_item(1, "approved", True), **_custom_item(2, "draft", False),
                             "ppt/tags/tag1.xml": producer._tags("ROLE", "summary")},
                content_types={"customXml/itemProps1.xml": props, "customXml/itemProps2.xml": props,
                               "ppt/tags/tag1.xml": producer.TAGS_CT})


# ------------------------------------------------------- whole templates

_SCRIPTS = ("Jpan", "Hang", "Hans", "Hant", "Arab", "Hebr", "Thai", "Ethi", "Beng", "Gujr", "Khmr", "Knda", "Guru",
            "Cans", "Cher", "Yiii", "Tibt", "Thaa", "Deva", "Telu", "Taml", "Syrc", "Orya", "Mlym", "Laoo", "Sinh",
            "Mong", "Viet", "Uigh", "Geor", "Armn", "Bugi", "Bopo", "Java", "Lisu", "Mymr", "Nkoo", "Olck", "Osma",
            "Phag", "Sylo", "Syrj", "Syre", "Syrn", "Tale", "Talu", "Tfng")


def _fonts(kind, latin):
    scripts = "".join('<a:font script="%s" typeface="%s"/>' % (script, "Times New Roman" if script in (
        "Arab", "Hebr") else "DejaVu Sans") for script in _SCRIPTS)
    return ('<a:%sFont><a:latin typeface="%s" panose="020B0604020202020204"/><a:ea typeface=""/><a:cs typeface=""/>'
            '%s</a:%sFont>' % (kind, latin, scripts, kind))


def _gradient(*stops):
    return ('<a:gradFill rotWithShape="1"><a:gsLst>%s</a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill>'
            % "".join('<a:gs pos="%d"><a:schemeClr val="phClr">%s</a:schemeClr></a:gs>' % (pos, "".join(
                '<a:%s val="%d"/>' % item for item in mods)) for pos, mods in stops))


_LINE = ('<a:ln w="%d" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
         '<a:prstDash val="solid"/><a:miter lim="800000"/></a:ln>')
# The Office theme as PowerPoint 2013 and later write it: system colours,
# a font of each script, gradients of modulated placeholder colours, a
# shadow, the theme's family (DejaVu for Calibri, which this machine lacks).
OFFICE_THEME = _CT + (
    '<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Office Theme"><a:themeElements>'
    '<a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr '
    'val="window" lastClr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/>'
    '</a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2>'
    '<a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4><a:accent5>'
    '<a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr '
    'val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHlink></a:clrScheme><a:fontScheme '
    'name="Office">%s%s</a:fontScheme><a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:schemeClr '
    'val="phClr"/></a:solidFill>%s%s</a:fillStyleLst><a:lnStyleLst>%s</a:lnStyleLst><a:effectStyleLst><a:effectStyle>'
    '<a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst>'
    '<a:outerShdw blurRad="57150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0"><a:srgbClr val="000000">'
    '<a:alpha val="63000"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectStyle></a:effectStyleLst>'
    '<a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr">'
    '<a:tint val="95000"/><a:satMod val="170000"/></a:schemeClr></a:solidFill>%s</a:bgFillStyleLst></a:fmtScheme>'
    '</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/>%s</a:theme>' % (
        _fonts("major", "DejaVu Sans"), _fonts("minor", "DejaVu Sans"),
        _gradient((0, [("lumMod", 110000), ("satMod", 105000), ("tint", 67000)]),
                  (50000, [("lumMod", 105000), ("satMod", 103000), ("tint", 73000)]),
                  (100000, [("lumMod", 105000), ("satMod", 109000), ("tint", 81000)])),
        _gradient((0, [("satMod", 103000), ("lumMod", 102000), ("tint", 94000)]),
                  (50000, [("satMod", 110000), ("lumMod", 100000), ("shade", 100000)]),
                  (100000, [("lumMod", 99000), ("satMod", 120000), ("shade", 78000)])),
        "".join(_LINE % w for w in (6350, 12700, 19050)),
        _gradient((0, [("tint", 93000), ("satMod", 150000), ("shade", 98000), ("lumMod", 102000)]),
                  (50000, [("tint", 98000), ("satMod", 130000), ("shade", 90000), ("lumMod", 103000)]),
                  (100000, [("shade", 63000), ("satMod", 120000)])),
        THEME_FAMILY))


def office_theme_deck():
    """Shapes of each fill, line and effect style of the Office theme as PowerPoint writes it."""
    def styled(shape_id, x, index):
        return shape(shape_id, "Styled %d" % index, xfrm(x, 200, 150, 100) + RECT).replace(
            "</p:spPr>", '</p:spPr><p:style><a:lnRef idx="%d"><a:schemeClr val="accent%d"><a:shade val="50000"/>'
                         '</a:schemeClr></a:lnRef><a:fillRef idx="%d"><a:schemeClr val="accent%d"/></a:fillRef>'
                         '<a:effectRef idx="%d"><a:schemeClr val="accent%d"/></a:effectRef><a:fontRef idx="minor">'
                         '<a:schemeClr val="lt1"/></a:fontRef></p:style>' % (index, index, index, index, index, index))
    return deck(PLAIN_TREE + "".join(styled(2 + n, 40 + 220 * (n - 1), n) for n in (1, 2, 3)),
                [(producer.THEME, None, OFFICE_THEME)])


# python-pptx's forms: a text box of bare runs, an auto shape of its style, a
# picture described by its file's name, a table of the default style, a
# connector, a group and a freeform, the core properties it writes.
_PPTX_STYLE = ('<p:style><a:lnRef idx="1"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="3"><a:schemeClr '
               'val="accent1"/></a:fillRef><a:effectRef idx="2"><a:schemeClr val="accent1"/></a:effectRef><a:fontRef '
               'idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>')
_PPTX_LINE_STYLE = ('<p:style><a:lnRef idx="1"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="0"><a:schemeClr '
                    'val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>'
                    '<a:fontRef idx="minor"><a:schemeClr val="tx1"/></a:fontRef></p:style>')


def _cell(words):
    return ('<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:t>%s</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc>'
            % words)


PYTHON_PPTX_TREE = (
    '<p:sp><p:nvSpPr><p:cNvPr id="2" name="TextBox 1"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr>%s%s'
    '<a:noFill/></p:spPr><p:txBody><a:bodyPr wrap="none"><a:spAutoFit/></a:bodyPr><a:lstStyle/><a:p><a:r><a:t>'
    'Bare run</a:t></a:r></a:p><a:p><a:r><a:rPr b="1"/><a:t>Bold run</a:t></a:r></a:p></p:txBody></p:sp>'
    '<p:sp><p:nvSpPr><p:cNvPr id="3" name="Rounded Rectangle 2"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
    '<a:prstGeom prst="roundRect"><a:avLst/></a:prstGeom></p:spPr>%s<p:txBody><a:bodyPr rtlCol="0" anchor="ctr"/>'
    '<a:lstStyle/><a:p><a:pPr algn="ctr"/><a:r><a:t>Shape</a:t></a:r></a:p></p:txBody></p:sp>'
    '<p:pic><p:nvPicPr><p:cNvPr id="4" name="Picture 3" descr="red.png"/><p:cNvPicPr><a:picLocks noChangeAspect="1"/>'
    '</p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rId2"/><a:stretch><a:fillRect/></a:stretch>'
    '</p:blipFill><p:spPr>%s%s</p:spPr></p:pic>'
    '<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="5" name="Table 4"/><p:cNvGraphicFramePr><a:graphicFrameLocks '
    'noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>%s<a:graphic><a:graphicData uri="http://schemas.'
    'openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr firstRow="1" bandRow="1"><a:tableStyleId>'
    '{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}</a:tableStyleId></a:tblPr><a:tblGrid><a:gridCol w="1524000"/><a:gridCol '
    'w="1524000"/></a:tblGrid><a:tr h="370840">%s%s</a:tr><a:tr h="370840">%s%s</a:tr></a:tbl></a:graphicData>'
    '</a:graphic></p:graphicFrame>'
    '<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="6" name="Connector 5"/><p:cNvCxnSpPr/><p:nvPr/></p:nvCxnSpPr><p:spPr>'
    '<a:xfrm flipV="1"><a:off x="635000" y="5080000"/><a:ext cx="2540000" cy="635000"/></a:xfrm><a:prstGeom '
    'prst="line"><a:avLst/></a:prstGeom></p:spPr>%s</p:cxnSp>'
    '<p:grpSp><p:nvGrpSpPr><p:cNvPr id="7" name="Group 6"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm>'
    '<a:off x="4572000" y="5080000"/><a:ext cx="1270000" cy="1016000"/><a:chOff x="4572000" y="5080000"/><a:chExt '
    'cx="1270000" cy="1016000"/></a:xfrm></p:grpSpPr><p:sp><p:nvSpPr><p:cNvPr id="8" name="Freeform 7"/><p:cNvSpPr/>'
    '<p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x="4572000" y="5080000"/><a:ext cx="1270000" cy="1016000"/></a:xfrm>'
    '<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l="l" t="t" r="r" b="b"/><a:pathLst><a:path '
    'w="1270000" h="1016000"><a:moveTo><a:pt x="0" y="1016000"/></a:moveTo><a:lnTo><a:pt x="635000" y="0"/></a:lnTo>'
    '<a:lnTo><a:pt x="1270000" y="1016000"/></a:lnTo><a:close/></a:path></a:pathLst></a:custGeom></p:spPr>%s'
    '<p:txBody><a:bodyPr rtlCol="0" anchor="ctr"/><a:lstStyle/><a:p><a:pPr algn="ctr"/></a:p></p:txBody></p:sp>'
    '</p:grpSp>' % (
        xfrm(40, 30, 200, 60), RECT, xfrm(300, 30, 200, 90), _PPTX_STYLE, xfrm(560, 30, 100, 100), RECT,
        xfrm(40, 160, 240, 58).replace("a:xfrm", "p:xfrm"), _cell("Name"), _cell("Value"), _cell("Size"), _cell("42"),
        _PPTX_LINE_STYLE, _PPTX_STYLE))
PYTHON_PPTX_CORE = (
    '<dc:title>PowerPoint Presentation</dc:title><cp:lastModifiedBy>python-pptx</cp:lastModifiedBy><cp:revision>1'
    '</cp:revision><dcterms:modified xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/'
    'XMLSchema-instance" xsi:type="dcterms:W3CDTF">2013-01-27T09:15:58Z</dcterms:modified>')


def python_pptx_shapes_deck():
    data = package([(1, PYTHON_PPTX_TREE)], core=PYTHON_PPTX_CORE, extra_parts={
        "ppt/media/image1.png": PNG, "slide rels": [(1, ("rId2", "image", "../media/image1.png"))]})
    return edited(data, [producer.FORMATTED_THEME])


# ------------------------------------------------------------ part names

def page_names_deck():
    """Pages named by another numbering than their order: the first slide
    slide7.xml, the second slide1.xml, the layouts numbered the other way
    round, the master and its theme past the first numbers."""
    return producer.renamed(package([(1, PLAIN_TREE), (2, PLAIN_TREE)]), {
        SLIDE: "ppt/slides/slide7.xml", SLIDE2: SLIDE,
        producer.LAYOUT: "ppt/slideLayouts/slideLayout2.xml", "ppt/slideLayouts/slideLayout2.xml": producer.LAYOUT,
        producer.MASTER: "ppt/slideMasters/slideMaster3.xml", producer.THEME: "ppt/theme/theme2.xml"})


def notes_names_deck():
    """A notes page and its master of numbers of their own."""
    return producer.renamed(producer.notes_package(), {
        SLIDE: "ppt/slides/slide4.xml", producer.NOTES_PART: "ppt/notesSlides/notesSlide2.xml",
        producer.NOTES_MASTER_PART: "ppt/notesMasters/notesMaster3.xml"})


HANDOUT_MASTER = "ppt/handoutMasters/handoutMaster1.xml"


def notes_themes_deck(shared=False):
    """A notes master and a handout master of themes of their own (theme3.xml
    and theme2.xml): a dark notes page of light text, a yellow handout; the
    handout master sharing the notes master's when `shared`."""
    theme = resave_support.parts_of(producer.notes_package())[producer.THEME].decode()

    def own(name, light, dark):
        return (theme.replace('name="Office"', 'name="%s"' % name, 1)
                .replace('<a:lt1><a:srgbClr val="FFFFFF"/>', '<a:lt1><a:srgbClr val="%s"/>' % light)
                .replace('<a:dk1><a:srgbClr val="000000"/>', '<a:dk1><a:srgbClr val="%s"/>' % dark))
    handout = _CT + (
        '<p:handoutMaster %s><p:cSld><p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg><p:spTree>'
        '%s<p:grpSpPr/></p:spTree></p:cSld><p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" '
        'accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" '
        'folHlink="folHlink"/></p:handoutMaster>' % (NS_DECL, producer.TREE_HEAD))
    themes = {"theme3.xml": own("Notes Theme", "1F3864", "FFFFFF")}
    if not shared:
        themes["theme2.xml"] = own("Handout Theme", "FFF2CC", "7F6000")
    theme_type = "application/vnd.openxmlformats-officedocument.theme+xml"
    return producer.notes_package(edits=[
        ("ppt/notesMasters/_rels/notesMaster1.xml.rels", "theme1.xml", "theme3.xml"),
        (HANDOUT_MASTER, None, handout),
        ("ppt/handoutMasters/_rels/handoutMaster1.xml.rels", None, producer.rels(
            ("rId1", "theme", "../theme/" + ("theme3.xml" if shared else "theme2.xml")))),
        (PRESENTATION, "</p:notesMasterIdLst>",
         '</p:notesMasterIdLst><p:handoutMasterIdLst><p:handoutMasterId r:id="rId10"/></p:handoutMasterIdLst>'),
        ("ppt/_rels/presentation.xml.rels", "</Relationships>",
         '<Relationship Id="rId10" Type="%shandoutMaster" Target="handoutMasters/handoutMaster1.xml"/>'
         '</Relationships>' % _R),
        ("[Content_Types].xml", "</Types>", "".join(
            '<Override PartName="/%s" ContentType="%s"/>' % item for item in
            [("ppt/theme/" + name, theme_type) for name in themes] + [(HANDOUT_MASTER, _PML + "handoutMaster+xml")])
         + "</Types>")] + [("ppt/theme/" + name, None, text) for name, text in themes.items()])


def later_master_notes_theme_deck():
    """A second slide master, of a dark theme (theme2.xml) its own layout and
    slide use, whose theme the notes master shares."""
    parts = resave_support.parts_of(producer.notes_package())
    theme_type = "application/vnd.openxmlformats-officedocument.theme+xml"
    layout = parts["ppt/slideLayouts/slideLayout2.xml"].decode()
    master = parts[producer.MASTER].decode()
    master = master[:master.index("<p:sldLayoutIdLst>")] + (
        '<p:sldLayoutIdLst><p:sldLayoutId id="2147483652" r:id="rId1"/></p:sldLayoutIdLst>'
        + master[master.index("</p:sldLayoutIdLst>") + len("</p:sldLayoutIdLst>"):])
    theme = (parts[producer.THEME].decode().replace('name="Office"', 'name="Dark"', 1)
             .replace('<a:lt1><a:srgbClr val="FFFFFF"/>', '<a:lt1><a:srgbClr val="203864"/>')
             .replace('<a:dk1><a:srgbClr val="000000"/>', '<a:dk1><a:srgbClr val="FFF2CC"/>'))
    return producer.notes_package(edits=[
        ("ppt/notesMasters/_rels/notesMaster1.xml.rels", "theme1.xml", "theme2.xml"),
        ("ppt/slides/_rels/slide1.xml.rels", "slideLayout1.xml", "slideLayout3.xml"),
        ("ppt/slideMasters/slideMaster2.xml", None, master),
        ("ppt/slideMasters/_rels/slideMaster2.xml.rels", None, producer.rels(
            ("rId1", "slideLayout", "../slideLayouts/slideLayout3.xml"), ("rId2", "theme", "../theme/theme2.xml"))),
        ("ppt/slideLayouts/slideLayout3.xml", None, layout.replace("Layout 2", "Layout 3")),
        ("ppt/slideLayouts/_rels/slideLayout3.xml.rels", None, producer.rels(
            ("rId1", "slideMaster", "../slideMasters/slideMaster2.xml"))),
        ("ppt/theme/theme2.xml", None, theme),
        (PRESENTATION, "</p:sldMasterIdLst>", '<p:sldMasterId id="2147483651" r:id="rId20"/></p:sldMasterIdLst>'),
        ("ppt/_rels/presentation.xml.rels", "</Relationships>",
         '<Relationship Id="rId20" Type="%sslideMaster" Target="slideMasters/slideMaster2.xml"/></Relationships>' % _R),
        ("[Content_Types].xml", "</Types>", "".join('<Override PartName="/ppt/%s" ContentType="%s"/>' % item for item in (
            ("slideMasters/slideMaster2.xml", _PML + "slideMaster+xml"),
            ("slideLayouts/slideLayout3.xml", _PML + "slideLayout+xml"), ("theme/theme2.xml", theme_type))) + "</Types>")])


def override_names_deck():
    """A slide's theme override themeOverride3.xml."""
    return producer.renamed(theme_override_deck(), {"ppt/theme/themeOverride1.xml": "ppt/theme/themeOverride3.xml"})


def comment_names_deck():
    """Legacy comments of the slide in comment2.xml."""
    return producer.renamed(producer.legacy_comments_deck(), {"ppt/comments/comment1.xml": "ppt/comments/comment2.xml"})


def diagram_names_deck():
    """A SmartArt diagram's five parts numbered apart."""
    return producer.renamed(diagrams.deck(), {
        "ppt/diagrams/%s1.xml" % kind: "ppt/diagrams/%s%d.xml" % (kind, number)
        for kind, number in (("data", 3), ("layout", 2), ("quickStyle", 5), ("colors", 4), ("drawing", 7))})


def tag_names_deck():
    """The shape's tags tag4.xml, the slide's tag3.xml."""
    return producer.renamed(producer.tagged_deck(), {"ppt/tags/tag1.xml": "ppt/tags/tag4.xml",
                                                     "ppt/tags/tag2.xml": "ppt/tags/tag3.xml"})


def ink_names_deck():
    return producer.renamed(producer.ink_deck(), {"ppt/ink/ink1.xml": "ppt/ink/ink2.xml"})


def custom_xml_names_deck():
    """The shape's custom XML item3.xml, the slide's item1.xml, each with its properties' number."""
    return producer.renamed(custom_data_deck(), {
        "customXml/item1.xml": "customXml/item3.xml", "customXml/itemProps1.xml": "customXml/itemProps3.xml",
        "customXml/item2.xml": "customXml/item1.xml", "customXml/itemProps2.xml": "customXml/itemProps1.xml"})


def alike_workbooks_deck():
    """Two charts, each with a workbook of its own, the workbooks' bytes alike."""
    workbook = producer.zipped(WORKBOOK)
    chart = CHART.replace("</c:chart></c:chartSpace>", '</c:chart><c:externalData r:id="rId1"><c:autoUpdate val="0"/>'
                                                     '</c:externalData></c:chartSpace>')
    second = CHART_FRAME.replace('id="4" name="Chart 3"', 'id="5" name="Chart 4"').replace(
        'r:id="rId2"', 'r:id="rId3"').replace('<a:off x="%d"' % (360 * 12700), '<a:off x="%d"' % (20 * 12700))
    chart_type = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"
    return deck(CHART_FRAME + second, [producer.FORMATTED_THEME], slide_rels=[("rId2", "chart", "../charts/chart1.xml"),
                                                  ("rId3", "chart", "../charts/chart2.xml")],
                extra_parts={"ppt/charts/chart1.xml": chart, "ppt/charts/chart2.xml": chart,
                             "ppt/charts/_rels/chart1.xml.rels": producer.rels(
                                 ("rId1", "package", "../embeddings/Microsoft_Excel_Worksheet.xlsx")),
                             "ppt/charts/_rels/chart2.xml.rels": producer.rels(
                                 ("rId1", "package", "../embeddings/Microsoft_Excel_Worksheet1.xlsx")),
                             "ppt/embeddings/Microsoft_Excel_Worksheet.xlsx": workbook,
                             "ppt/embeddings/Microsoft_Excel_Worksheet1.xlsx": workbook},
                content_types={"ppt/charts/chart1.xml": chart_type, "ppt/charts/chart2.xml": chart_type})


# name -> (the deck, its number of pages LibreOffice draws: a hidden slide none)
CONSTRUCTS = {
    "hidden_slide": (hidden_slide_deck, 1),
    "colour_map_override": (colour_map_override_deck, 1),
    "headers_footers": (headers_footers_deck, 1),
    "builds": (builds_deck, 1),
    "object_builds": (object_builds_deck, 1),
    "diagram_builds": (diagram_builds_deck, 1),
    "transition_sound": (transition_sound_deck, 2),
    "sounds": (sounds_deck, 1),
    "mouse_over": (mouse_over_deck, 1),
    "relationship_ids": (relationship_ids_deck, 2),
    "macros": (macro_deck, 1),
    "signed": (signed_deck, 1),
    "show_range": (lambda: show_settings_deck('<p:sldRg st="1" end="1"/>'), 1),
    "show_custom": (lambda: show_settings_deck('<p:custShow id="0"/>'), 1),
    "views": (views_deck, 1),
    "sections": (sections_deck, 2),
    "theme_override": (theme_override_deck, 1),
    "custom_data": (custom_data_deck, 1),
    "office_theme": (office_theme_deck, 1),
    "python_pptx_shapes": (python_pptx_shapes_deck, 1),
    "page_names": (page_names_deck, 2),
    "notes_names": (notes_names_deck, 1),
    "notes_themes": (notes_themes_deck, 1),
    "shared_notes_theme": (lambda: notes_themes_deck(shared=True), 1),
    "later_master_notes_theme": (later_master_notes_theme_deck, 1),
    "override_names": (override_names_deck, 1),
    "comment_names": (comment_names_deck, 1),
    "summary_zoom": (producer.summary_zoom_deck, 3),
    "diagram_names": (diagram_names_deck, 1),
    "tag_names": (tag_names_deck, 1),
    "ink_names": (ink_names_deck, 1),
    "custom_xml_names": (custom_xml_names_deck, 1),
    "alike_workbooks": (alike_workbooks_deck, 1),
}
# Decks whose plain re-save leaves out what it must: deck -> the parts it leaves out.
LEFT_OUT = {"macros": ["ppt/vbaProject.bin"],  # a package of no macros holds no project
            "signed": ["_xmlsignatures/*"]}  # a package written anew is not the one signed


class KeptTest(velmora_support.LiveHandlesTestCase):
    """Each deck loaded and saved back with no change keeps its every part, element and attribute."""

    def test_a_resave_read_and_saved_again_is_the_same_package(self):
        # these decks, the other constructs', and each kind and producer the re-save suite keeps
        decks = [(name, make) for table in (CONSTRUCTS, constructs.CONSTRUCTS) for name, (make, _) in table.items()]
        decks += [(name, make) for table in (resave_suite.KINDS, resave_suite.PRODUCERS) for name, make, _ in table]
        for name, make in decks:
            with self.subTest(name):
                once = saved(loaded(make()))
                self.assertEqual(resave_support.parts_of(saved(loaded(once))), resave_support.parts_of(once))

    def test_media_keep_the_names_they_were_read_from(self):
        media = lambda data: sorted(name for name in resave_support.parts_of(data) if name.startswith("ppt/media/"))
        for name, (make, _) in CONSTRUCTS.items():
            with self.subTest(name):
                original = make()
                self.assertEqual(media(saved(loaded(original))), media(original))
        # a picture added beside them takes a name of its own
        p = loaded(sounds_deck())
        p.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10, 10, 20, 20,
                                             p.images.add_image(producer.STRIPES))
        names = media(saved(p))
        self.assertEqual(len(names), 3)
        self.assertTrue({"ppt/media/image1.png", "ppt/media/audio1.wav"} < set(names), names)

    def test_relationships_added_take_ids_the_package_read_left_free(self):
        rels = lambda data, part: resave_support.Package(data).relationships(part)
        original = relationship_ids_deck()
        p = loaded(original)
        p.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10, 10, 20, 20,
                                             p.images.add_image(producer.STRIPES))
        p.dudeze.add_empty_slide(p.dudeze[0].layout_slide)
        data = saved(p)
        for part, kind in ((PRESENTATION, "/slide"), (SLIDE, "/image")):
            with self.subTest(part):
                read, written = rels(original, part), rels(data, part)
                self.assertEqual({rid: written.get(rid) for rid in read}, read)
                added = [rid for rid, (type_, _, _) in written.items() if type_.endswith(kind) and rid not in read]
                self.assertEqual(len(added), 1, written)
        # a deck made anew numbers its relationships from the first
        self.assertEqual(sorted(rels(saved(loaded(saved(dudeze.Presentation()))), PRESENTATION)),
                         sorted(rels(saved(dudeze.Presentation()), PRESENTATION)))

    def test_a_chart_read_without_its_workbook_gains_one_only_once_its_cells_are_asked_for(self):
        chart_part = "ppt/charts/chart1.xml"
        for asked in (False, True):
            with self.subTest(asked=asked):
                p = loaded(builds_deck())
                chart = [s for s in p.dudeze[0].shapes if s.name == "Chart 3"][0]
                if asked:
                    chart.chart_data.chart_data_workbook.get_cell(0, "B2").value = 7
                package = resave_support.Package(saved(p))
                books = [name for name in package.parts if name.startswith("ppt/embeddings/")]
                self.assertEqual(len(books), int(asked), books)
                self.assertEqual(b"externalData" in package.parts[chart_part], asked)
                self.assertEqual(len(package.relationships(chart_part)), int(asked))

    def test_a_macro_enabled_deck_keeps_its_project_in_a_package_of_macros_only(self):
        original = macro_deck()
        # (the format saved to, the main part's content type, the project's bytes, the warning)
        cases = [(export.SaveFormat.PPTM, MACRO_MAIN, producer.VBA_BYTES, None),
                 (export.SaveFormat.PPTX, _PML + "presentation.main+xml", None,
                  "a VBA project is not written to a package without macros")]
        for save_format, main, project, warning in cases:
            with self.subTest(save_format):
                data, warnings = saved_warned(loaded(original), save_format)
                package = resave_support.Package(data)
                self.assertEqual(package.content_type(PRESENTATION), main)
                self.assertEqual(package.parts.get("ppt/vbaProject.bin"), project)
                if project:
                    resave_support.assert_kept(self, original, data)
                    self.assertEqual(package.content_type("ppt/vbaProject.bin"), "application/vnd.ms-office.vbaProject")
                    # and read again
                    self.assertEqual(resave_support.parts_of(saved_warned(loaded(data), save_format)[0]),
                                     resave_support.parts_of(data))
                self.assertEqual(warning in warnings, warning is not None, warnings)
                self.assertNotIn("VBA projects are not written: their binary form is the stand-in's own", warnings)

    def test_a_signed_deck_is_saved_unsigned_and_says_so(self):
        original = signed_deck()
        data, warnings = saved_warned(loaded(original))
        self.assertFalse([name for name in resave_support.parts_of(data) if name.startswith("_xmlsignatures/")])
        self.assertFalse([kind for kind, _, _ in resave_support.Package(data).relationships("").values()
                          if "digital-signature" in kind])
        resave_support.assert_kept(self, original, data, excepted=[
            ("_xmlsignatures/*", "*"), ("_rels/.rels", "*")])
        related = lambda data: {(kind, target) for kind, target, _ in resave_support.Package(data).relationships(
            "").values()}
        self.assertLessEqual({item for item in related(original) if "digital-signature" not in item[0]}, related(data))
        self.assertIn("digital signatures read are not written: they sign the package as read", warnings)
        self.assertNotIn("digital signatures read are not written: they sign the package as read",
                         saved_warned(loaded(data))[1])

    def test_pages_new_to_a_deck_take_names_no_page_read_held(self):
        # the deck's slides are slide7.xml and slide1.xml: the second removed, the first cloned, one added
        p = loaded(page_names_deck())
        p.dudeze.remove_at(1)
        p.dudeze.add_clone(p.dudeze[0])
        p.dudeze.add_empty_slide(p.dudeze[0].layout_slide)
        p.dudeze[2].notes_slide_manager.add_notes_slide()
        data = saved(p)
        package = resave_support.Package(data)
        slides = [target for _, target, _ in sorted(package.relationships(PRESENTATION).values())
                  if target.startswith("ppt/slides/")]
        self.assertEqual(slides, ["ppt/slides/slide2.xml", "ppt/slides/slide3.xml", "ppt/slides/slide7.xml"])
        self.assertIn("ppt/notesSlides/notesSlide1.xml", package.parts)
        # what stays keeps its name and relationships; read and saved again, the package is the same
        resave_support.assert_kept(self, page_names_deck(), data, excepted=[
            (SLIDE, "*"), ("ppt/slides/_rels/slide1.xml.rels", "*"), (PRESENTATION, "p:sldId"),
            ("ppt/_rels/presentation.xml.rels", "*")])
        self.assertEqual(resave_support.parts_of(saved(loaded(data))), resave_support.parts_of(data))

    def test_overrides_and_comments_new_to_a_deck_take_names_none_read_held(self):
        # a copy of the slide put before it: the slide keeps its parts' names, the copy takes new ones
        def commented(p):
            p.comment_authors[0].comments.add_comment("New", p.dudeze[0], mirotal.PointF(1, 1),
                                                      datetime.datetime(2026, 3, 5))
        cases = [("ppt/comments/comment", producer.legacy_comments_deck, commented),
                 ("ppt/theme/themeOverride", theme_override_deck, lambda p: None)]
        for prefix, make, edit in cases:
            with self.subTest(prefix):
                p = loaded(make())
                p.dudeze.insert_clone(0, p.dudeze[0])
                edit(p)
                package = resave_support.Package(saved(p))
                # the slide keeps slide1.xml, the copy before it slide2.xml
                for slide, number in (("ppt/slides/slide1.xml", 1), ("ppt/slides/slide2.xml", 2)):
                    targets = [target for _, target, _ in package.relationships(slide).values()
                               if target.startswith(prefix)]
                    self.assertEqual(targets, ["%s%d.xml" % (prefix, number)], slide)

    def test_an_outlines_slide_removed_is_left_out_of_the_views_kept(self):
        original = edited(views_deck(), [("ppt/_rels/viewProps.xml.rels", None, producer.rels(
            ("rId1", "slide", "slides/slide2.xml"))), ("ppt/presentation.xml", "</p:sldIdLst>",
                                                        '<p:sldId id="257" r:id="rId3"/></p:sldIdLst>'),
            ("ppt/_rels/presentation.xml.rels", "</Relationships>",
             '<Relationship Id="rId3" Type="%sslide" Target="slides/slide2.xml"/></Relationships>' % _R),
            ("ppt/slides/slide2.xml", None, resave_support.parts_of(views_deck())[SLIDE]),
            ("ppt/slides/_rels/slide2.xml.rels", None, resave_support.parts_of(views_deck())[
                "ppt/slides/_rels/slide1.xml.rels"]),
            ("[Content_Types].xml", "</Types>", '<Override PartName="/ppt/slides/slide2.xml" ContentType="%s'
                                                'slide+xml"/></Types>' % _PML)])
        resave_support.assert_kept(self, original, saved(loaded(original)))
        p = loaded(original)
        p.dudeze.remove_at(1)
        package = resave_support.Package(saved(p))
        views = package.parts["ppt/viewProps.xml"].decode()
        self.assertIn('<p:outlineViewPr><p:cViewPr><p:scale><a:sx n="33" d="100"/>', views)
        self.assertNotIn("<p:sld ", views)
        self.assertIn('<p:sorterViewPr showFormatting="0">', views)
        self.assertEqual(package.relationships("ppt/viewProps.xml"), {})


class ThemedBackgroundTest(velmora_support.LiveHandlesTestCase):
    """A background of the theme's styles is drawn in its colour, through the colour map of the slide drawn."""

    def test_each_reference_is_drawn_in_its_colour(self):
        own = '<p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg>'
        master_ref = (producer.MASTER, "<p:cSld>", '<p:cSld><p:bg><p:bgRef idx="1002"><a:schemeClr val="accent2"/>'
                                                   '</p:bgRef></p:bg>')
        # (what, the deck, the background's colour)
        cases = [("the slide's own, its map overridden", colour_map_override_deck(), (0, 0, 0)),
                 ("the master's, in an accent", deck(PLAIN_TREE, [producer.FORMATTED_THEME, master_ref]),
                  (0xC0, 0x50, 0x4D)),
                 ("the master's, the slide's map overridden", edited(colour_map_override_deck(), [
                     (producer.MASTER, "<p:cSld>", "<p:cSld>" + own), (SLIDE, own, "")]), (0, 0, 0))]
        for what, data, colour in cases:
            with self.subTest(what):
                _, _, rows = image_support.read_png(picture(loaded(data).dudeze[0]))
                self.assertEqual(rows[500][700][:3], colour)  # clear of the shapes, at 720 points wide


class NotesThemeTest(velmora_support.LiveHandlesTestCase):
    """A notes page's scheme colours come from its notes master's theme: its own, or the one it shares."""

    def test_a_notes_page_takes_the_colours_of_its_notes_masters_theme(self):
        box = (producer.NOTES_PART, "</p:spTree>", producer.BACKGROUND_BOX + "</p:spTree>")
        # (the deck, the colour of the notes page's box filled with the first background colour)
        cases = [("its own", notes_themes_deck, (0x1F, 0x38, 0x64)),
                 ("the slide master's", producer.notes_package, (0xFF, 0xFF, 0xFF))]
        for what, make, colour in cases:
            original = edited(make(), [box])
            for how, data in (("read", original), ("saved and read", saved(loaded(original)))):
                with self.subTest(what, how=how):
                    notes = loaded(data).dudeze[0].notes_slide_manager.notes_slide
                    filled = [shape for shape in notes.shapes if shape.name == "Box"][0]
                    effective = filled.fill_format.get_effective().solid_fill_color
                    self.assertEqual((effective.r, effective.g, effective.b), colour)
                    del notes, filled, effective


office_support.add_kept_cases(KeptTest, {name: make for name, (make, _) in CONSTRUCTS.items()
                                         if name not in LEFT_OUT})


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class DrawnTest(office_support.WrittenDecksTestCase):
    """LibreOffice's pictures of each original and its re-save, beside velmora's thumbnails of the original."""
    PREFIX = "velmora-sweep-"
    CONSTRUCTS = CONSTRUCTS


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class NotesPagesDrawnTest(velmora_support.LiveHandlesTestCase):
    """LibreOffice's notes pages of decks of notes masters' own names and themes, and of their re-saves."""
    DECKS = ("notes_names", "notes_themes", "shared_notes_theme", "later_master_notes_theme")

    def test_the_notes_pages_of_a_resave_are_drawn_alike(self):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for name in self.DECKS:
                original = CONSTRUCTS[name][0]()
                for data in (original, saved(loaded(original))):
                    paths.append(os.path.join(folder, "%s-%d.pptx" % (name, len(paths) % 2)))
                    with open(paths[-1], "wb") as out:
                        out.write(data)
            pdfs = office_support.convert(*paths, to=office_support.NOTES_PDF)
            for name, original, again in zip(self.DECKS, pdfs[::2], pdfs[1::2]):
                with self.subTest(name):
                    self.assertEqual(office_support.page_words(again), office_support.page_words(original))
                    pages = [office_support.pdf_pages(pdf, office_support.DPI) for pdf in (original, again)]
                    self.assertEqual(len(pages[0]), 2)  # the slide and its notes page
                    for first, second in zip(*pages):
                        self.assertLess(office_support.share_off(first, second), office_support.RESAVE_SHARE)


# What velmora draws apart from LibreOffice: (deck, page) -> why.
DRAWN_APART = {("theme_override", 1): "LibreOffice draws a slide in its master's theme, not in the slide's override",
               ("override_names", 1): "LibreOffice draws a slide in its master's theme, not in the slide's override",
               ("summary_zoom", 1): "velmora draws the zoomed slides where LibreOffice draws the fallback's pictures"}
office_support.add_resave_cases(DrawnTest, {name: pages for name, (_, pages) in CONSTRUCTS.items()},
                                drawn_apart=DRAWN_APART, kept=False)


if __name__ == "__main__":
    unittest.main()
