"""Cases of the HTML import: a document and what its slide's text box shows,
(kind, text, runs) per paragraph (see test_dudeze_import_documents.HtmlImportTest)."""


def plain(kind, text):
    return (kind, text, [(text, "b" if kind == "h" else "")])


HTML_CASES = [
    ("heading and paragraph", "<h1>Title</h1><p>Body text</p>", [plain("h", "Title"), plain("p", "Body text")]),
    ("every heading level", "".join("<h%d>L%d</h%d>" % (n, n, n) for n in range(1, 7)),
     [plain("h", "L%d" % n) for n in range(1, 7)]),
    ("runs", "<p>plain <b>bold</b> <i>italic</i> <u>under</u> <strong><em>both</em></strong></p>",
     [("p", "plain bold italic under both",
       [("plain ", ""), ("bold", "b"), (" ", ""), ("italic", "i"), (" ", ""), ("under", "u"), (" ", ""),
        ("both", "bi")])]),
    ("entities", "<p>&lt;a&gt; &amp; &quot;q&quot; &#65;&#x42; &nbsp;x &unknown; &#xD800;&#x110000;&#0;</p>",
     [plain("p", '<a> & "q" AB \u00a0x &unknown; \ufffd\ufffd\ufffd')]),
    ("lists", "<ul><li>one</li><li>two<ul><li>deep</li></ul></li></ul><ol><li>first</li><li>second</li></ol>",
     [plain("*1", "one"), plain("*1", "two"), plain("*2", "deep"), plain("#1", "first"), plain("#1", "second")]),
    ("white space and line breaks", "<p>  one\n\t two <br> three  </p>", [plain("p", "one two\x0bthree")]),
    ("text outside elements", "loose text<div>in div</div>after",
     [plain("p", "loose text"), plain("p", "in div"), plain("p", "after")]),
    ("head, scripts, styles and comments are no text",
     "<html><head><title>T</title><style>p{}</style></head><body><!-- <p>c</p> -->"
     "<script>var x = '<p>';</script><p>shown</p></body></html>", [plain("p", "shown")]),
    ("formatting stays open into the next block", "<p><b>bold<p>next",
     [("p", "bold", [("bold", "b")]), ("p", "next", [("next", "b")])]),
    ("table rows, cells apart", "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>",
     [plain("p", "a\tb"), plain("p", "c")]),
    ("upper-case tags and quoted '>'", "<P CLASS=\"x\">Up</P><H2 id='a>b'>Head</H2>",
     [plain("p", "Up"), plain("h", "Head")]),
    ("void and self-closing elements", "<p>a<br/>b<img src='x.png'/>c</p><hr/><p/>", [plain("p", "a\x0bbc")]),
    ("unknown and over-long names", "<p>x<blink>y</blink><averyveryverylongname>z</averyveryverylongname></p>",
     [plain("p", "xyz")]),
    ("a less-than sign as text", "<p>1 < 2 and 3 <4</p>", [plain("p", "1 < 2 and 3 <4")]),
    ("empty document", "", []),
    ("only white space", "<p> \n </p><div>\t</div>", []),
]

# (name, document, the first paragraph's text or None, how many paragraphs)
HOSTILE_CASES = [
    ("deep nesting", "<div><b>" * 100000 + "deep" + "</b></div>" * 100000, "deep", 1),
    ("deep lists", "<ul><li>" * 50000 + "x", "x", 1),
    ("unclosed elements without end", "<span>" * 200000 + "end", "end", 1),
    ("huge attribute value", '<p title="' + "x" * 5000000 + '">after</p>', "after", 1),
    ("many attributes", "<p " + "a=1 " * 200000 + ">after</p>", "after", 1),
    ("unterminated quoted value", '<p>before</p><p title="never closed>lost', "before", 1),
    ("unterminated tag", "<p>text</p><div", "text", 1),
    ("unterminated comment", "<p>kept</p><!-- open", "kept", 1),
    ("unterminated script", "<p>kept</p><script>alert(1)", "kept", 1),
    ("many entities", "&amp;" * 100000, "&" * 100000, 1),
    ("ampersands without an end", "&" * 300000, "&" * 300000, 1),
    ("long entity-like text", "&#" + "9" * 100000 + ";", "&#" + "9" * 100000 + ";", 1),
    ("many paragraphs", "<p>x</p>" * 2000, "x", 2000),
    ("closing tags only", "</p></b></ul><li>orphan</li></i></html>", "orphan", 1),
]
