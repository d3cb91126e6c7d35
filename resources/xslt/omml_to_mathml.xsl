<?xml version="1.0" encoding="UTF-8"?>
<!-- Office Math (OMML) to presentation MathML, written with the prefix "mml".
     Every argument becomes one mrow; a function gives its name, U+2061 and its
     argument; elements without a template pass their children through.
     Runs keep their style as mathvariant (m:sty, m:scr) or become mtext (m:nor);
     their text is cut into numbers (mn), letters (mi, italic unless the run
     says otherwise), operators (mo) and spaces (mspace). Delimiters become mfenced with the characters as
     written, so that every pair the editor has a fence for grows. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math"
    xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
    xmlns:mml="http://www.w3.org/1998/Math/MathML"
    exclude-result-prefixes="m w">
  <xsl:output method="xml" encoding="UTF-8" indent="no"/>

  <xsl:variable name="digits" select="'0123456789'"/>
  <!-- Characters that are operators (mo); any other character is a letter or symbol (mi). -->
  <xsl:variable name="operators">+-=&lt;&gt;()[]{}|/\,;:!?*~^&apos;&quot;&amp;%$#@`±·×÷¬‖†‡•…′″‴‵‶‷←↑→↓↔↕↖↗↘↙↚↛↜↝↞↟↠↡↢↣↤↥↦↧↨↩↪↫↬↭↮↯↰↱↲↳↴↵↶↷↸↹↺↻↼↽↾↿⇀⇁⇂⇃⇄⇅⇆⇇⇈⇉⇊⇋⇌⇍⇎⇏⇐⇑⇒⇓⇔⇕⇖⇗⇘⇙⇚⇛⇜⇝⇞⇟⇠⇡⇢⇣⇤⇥⇦⇧⇨⇩⇪⇫⇬⇭⇮⇯⇰⇱⇲⇳⇴⇵⇶⇷⇸⇹⇺⇻⇼⇽⇾⇿∀∁∃∄∆∈∉∊∋∌∍∎∏∐∑−∓∔∕∖∗∘∙√∛∜∝∟∠∡∢∣∤∥∦∧∨∩∪∫∬∭∮∯∰∱∲∳∴∵∶∷∸∹∺∻∼∽∾∿≀≁≂≃≄≅≆≇≈≉≊≋≌≍≎≏≐≑≒≓≔≕≖≗≘≙≚≛≜≝≞≟≠≡≢≣≤≥≦≧≨≩≪≫≬≭≮≯≰≱≲≳≴≵≶≷≸≹≺≻≼≽≾≿⊀⊁⊂⊃⊄⊅⊆⊇⊈⊉⊊⊋⊌⊍⊎⊏⊐⊑⊒⊓⊔⊕⊖⊗⊘⊙⊚⊛⊜⊝⊞⊟⊠⊡⊢⊣⊤⊥⊦⊧⊨⊩⊪⊫⊬⊭⊮⊯⊰⊱⊲⊳⊴⊵⊶⊷⊸⊹⊺⊻⊼⊽⊾⊿⋀⋁⋂⋃⋄⋅⋆⋇⋈⋉⋊⋋⋌⋍⋎⋏⋐⋑⋒⋓⋔⋕⋖⋗⋘⋙⋚⋛⋜⋝⋞⋟⋠⋡⋢⋣⋤⋥⋦⋧⋨⋩⋪⋫⋬⋭⋮⋯⋰⋱⋲⋳⋴⋵⋶⋷⋸⋹⋺⋻⋼⋽⋾⋿⌀⌁⌂⌃⌄⌅⌆⌇⌈⌉⌊⌋⌌⌍⌎⌏⌐⌑⌒⌓⌔⌕⌖⌗⌘⌙⌚⌛⌜⌝⌞⌟⌠⌡⌢⌣⌤⌥⌦⌧⌨〈〉⌫⌬⌭⌮⌯⌰⌱⌲⌳⌴⌵⌶⌷⌸⌹⌺⌻⌼⌽⌾⌿⍀⍁⍂⍃⍄⍅⍆⍇⍈⍉⍊⍋⍌⍍⍎⍏⍐⍑⍒⍓⍔⍕⍖⍗⍘⍙⍚⍛⍜⍝⍞⍟⍠⍡⍢⍣⍤⍥⍦⍧⍨⍩⍪⍫⍬⍭⍮⍯⍰⍱⍲⍳⍴⍵⍶⍷⍸⍹⍺⍻⍼⍽⍾⍿⎀⎁⎂⎃⎄⎅⎆⎇⎈⎉⎊⎋⎌⎍⎎⎏⎐⎑⎒⎓⎔⎕⎖⎗⎘⎙⎚⎛⎜⎝⎞⎟⎠⎡⎢⎣⎤⎥⎦⎧⎨⎩⎪⎫⎬⎭⎮⎯⎰⎱⎲⎳⎴⎵⎶⎷⎸⎹⎺⎻⎼⎽⎾⎿⏀⏁⏂⏃⏄⏅⏆⏇⏈⏉⏊⏋⏌⏍⏎⏏⏐⏑⏒⏓⏔⏕⏖⏗⏘⏙⏚⏛⏜⏝⏞⏟⏠⏡⏢⏣⏤⏥⏦⏧⏨⏩⏪⏫⏬⏭⏮⏯⏰⏱⏲⏳⏴⏵⏶⏷⏸⏹⏺⏻⏼⏽⏾⏿■□▢▣▤▥▦▧▨▩▪▫▬▭▮▯▰▱▲△▴▵▶▷▸▹►▻▼▽▾▿◀◁◂◃◄◅◆◇◈◉◊○◌◍◎●◐◑◒◓◔◕◖◗◘◙◚◛◜◝◞◟◠◡◢◣◤◥◦◧◨◩◪◫◬◭◮◯◰◱◲◳◴◵◶◷◸◹◺◻◼◽◾◿⟀⟁⟂⟃⟄⟅⟆⟇⟈⟉⟊⟋⟌⟍⟎⟏⟐⟑⟒⟓⟔⟕⟖⟗⟘⟙⟚⟛⟜⟝⟞⟟⟠⟡⟢⟣⟤⟥⟦⟧⟨⟩⟪⟫⟬⟭⟮⟯⟰⟱⟲⟳⟴⟵⟶⟷⟸⟹⟺⟻⟼⟽⟾⟿⤀⤁⤂⤃⤄⤅⤆⤇⤈⤉⤊⤋⤌⤍⤎⤏⤐⤑⤒⤓⤔⤕⤖⤗⤘⤙⤚⤛⤜⤝⤞⤟⤠⤡⤢⤣⤤⤥⤦⤧⤨⤩⤪⤫⤬⤭⤮⤯⤰⤱⤲⤳⤴⤵⤶⤷⤸⤹⤺⤻⤼⤽⤾⤿⥀⥁⥂⥃⥄⥅⥆⥇⥈⥉⥊⥋⥌⥍⥎⥏⥐⥑⥒⥓⥔⥕⥖⥗⥘⥙⥚⥛⥜⥝⥞⥟⥠⥡⥢⥣⥤⥥⥦⥧⥨⥩⥪⥫⥬⥭⥮⥯⥰⥱⥲⥳⥴⥵⥶⥷⥸⥹⥺⥻⥼⥽⥾⥿⦀⦁⦂⦃⦄⦅⦆⦇⦈⦉⦊⦋⦌⦍⦎⦏⦐⦑⦒⦓⦔⦕⦖⦗⦘⦙⦚⦛⦜⦝⦞⦟⦠⦡⦢⦣⦤⦥⦦⦧⦨⦩⦪⦫⦬⦭⦮⦯⦰⦱⦲⦳⦴⦵⦶⦷⦸⦹⦺⦻⦼⦽⦾⦿⧀⧁⧂⧃⧄⧅⧆⧇⧈⧉⧊⧋⧌⧍⧎⧏⧐⧑⧒⧓⧔⧕⧖⧗⧘⧙⧚⧛⧜⧝⧞⧟⧠⧡⧢⧣⧤⧥⧦⧧⧨⧩⧪⧫⧬⧭⧮⧯⧰⧱⧲⧳⧴⧵⧶⧷⧸⧹⧺⧻⧼⧽⧾⧿⨀⨁⨂⨃⨄⨅⨆⨇⨈⨉⨊⨋⨌⨍⨎⨏⨐⨑⨒⨓⨔⨕⨖⨗⨘⨙⨚⨛⨜⨝⨞⨟⨠⨡⨢⨣⨤⨥⨦⨧⨨⨩⨪⨫⨬⨭⨮⨯⨰⨱⨲⨳⨴⨵⨶⨷⨸⨹⨺⨻⨼⨽⨾⨿⩀⩁⩂⩃⩄⩅⩆⩇⩈⩉⩊⩋⩌⩍⩎⩏⩐⩑⩒⩓⩔⩕⩖⩗⩘⩙⩚⩛⩜⩝⩞⩟⩠⩡⩢⩣⩤⩥⩦⩧⩨⩩⩪⩫⩬⩭⩮⩯⩰⩱⩲⩳⩴⩵⩶⩷⩸⩹⩺⩻⩼⩽⩾⩿⪀⪁⪂⪃⪄⪅⪆⪇⪈⪉⪊⪋⪌⪍⪎⪏⪐⪑⪒⪓⪔⪕⪖⪗⪘⪙⪚⪛⪜⪝⪞⪟⪠⪡⪢⪣⪤⪥⪦⪧⪨⪩⪪⪫⪬⪭⪮⪯⪰⪱⪲⪳⪴⪵⪶⪷⪸⪹⪺⪻⪼⪽⪾⪿⫀⫁⫂⫃⫄⫅⫆⫇⫈⫉⫊⫋⫌⫍⫎⫏⫐⫑⫒⫓⫔⫕⫖⫗⫘⫙⫚⫛⫝̸⫝⫞⫟⫠⫡⫢⫣⫤⫥⫦⫧⫨⫩⫪⫫⫬⫭⫮⫯⫰⫱⫲⫳⫴⫵⫶⫷⫸⫹⫺⫻⫼⫽⫾⫿</xsl:variable>
  <!-- Characters that mean nothing visible: the function application and its
       kin, zero-width and plain spaces. -->
  <xsl:variable name="invisible" select="'&#x20;&#x9;&#xA;&#xD;&#x200B;&#x2061;&#x2062;&#x2063;&#x2064;&#xFEFF;'"/>
  <!-- Spaces of a width: the characters, and beside each the width it takes. -->
  <xsl:variable name="spaces" select="'&#xA0;&#x2000;&#x2001;&#x2002;&#x2003;&#x2004;&#x2005;&#x2006;&#x2007;&#x2008;&#x2009;&#x200A;&#x205F;&#x3000;'"/>
  <xsl:variable name="space-widths" select="'0.33em 0.5em  1em    0.5em  1em    0.33em 0.25em 0.17em 0.17em 0.17em 0.17em 0.125em0.25em 1em    '"/>

  <xsl:template match="/">
    <mml:math><xsl:apply-templates/></mml:math>
  </xsl:template>

  <!-- Properties and text outside m:t write nothing. -->
  <xsl:template match="text()"/>
  <xsl:template match="m:rPr|w:rPr|m:ctrlPr|m:fPr|m:sSupPr|m:sSubPr|m:sSubSupPr|m:sPrePr|m:radPr|m:dPr|m:naryPr|m:funcPr|m:limLowPr|m:limUppPr|m:accPr|m:barPr|m:groupChrPr|m:mPr|m:mcs|m:mrPr|m:eqArrPr|m:boxPr|m:borderBoxPr|m:phantPr|m:oMathParaPr"/>

  <xsl:template name="arg">
    <xsl:param name="node"/>
    <mml:mrow><xsl:apply-templates select="$node/*"/></mml:mrow>
  </xsl:template>

  <xsl:template name="val">
    <xsl:param name="node"/>
    <xsl:param name="default"/>
    <xsl:choose>
      <xsl:when test="$node"><xsl:value-of select="$node/@m:val"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$default"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- An on/off property: present without a value, or with 1, on or true. -->
  <xsl:template name="hidden">
    <xsl:param name="node"/>
    <xsl:if test="$node and ($node/@m:val = '1' or $node/@m:val = 'on' or $node/@m:val = 'true' or not($node/@m:val))">1</xsl:if>
  </xsl:template>

  <!-- The mathvariant of a run's letters: m:sty (p plain, b bold, i italic, bi
       bold italic) with m:scr (roman, script, fraktur, double-struck,
       sans-serif, monospace); empty for Office Math's default, italic letters. -->
  <xsl:template name="variant">
    <xsl:param name="sty"/>
    <xsl:param name="scr"/>
    <xsl:variable name="bold" select="$sty = 'b' or $sty = 'bi'"/>
    <xsl:variable name="italic" select="$sty = 'i' or $sty = 'bi'"/>
    <xsl:choose>
      <xsl:when test="$scr = 'double-struck'">double-struck</xsl:when>
      <xsl:when test="$scr = 'script' and $bold">bold-script</xsl:when>
      <xsl:when test="$scr = 'script'">script</xsl:when>
      <xsl:when test="$scr = 'fraktur' and $bold">bold-fraktur</xsl:when>
      <xsl:when test="$scr = 'fraktur'">fraktur</xsl:when>
      <xsl:when test="$scr = 'sans-serif' and $bold and $italic">sans-serif-bold-italic</xsl:when>
      <xsl:when test="$scr = 'sans-serif' and $bold">bold-sans-serif</xsl:when>
      <xsl:when test="$scr = 'sans-serif' and $italic">sans-serif-italic</xsl:when>
      <xsl:when test="$scr = 'sans-serif'">sans-serif</xsl:when>
      <xsl:when test="$scr = 'monospace'">monospace</xsl:when>
      <xsl:when test="$bold and $italic">bold-italic</xsl:when>
      <xsl:when test="$bold">bold</xsl:when>
      <xsl:when test="$italic">italic</xsl:when>
      <xsl:when test="$sty = 'p'">normal</xsl:when>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="m:r">
    <xsl:variable name="normal-text">
      <xsl:call-template name="hidden"><xsl:with-param name="node" select="m:rPr/m:nor"/></xsl:call-template>
    </xsl:variable>
    <!-- A function's name is a name, whatever its style. -->
    <xsl:variable name="sty">
      <xsl:choose>
        <xsl:when test="m:rPr/m:sty or not(ancestor::m:fName)"><xsl:value-of select="m:rPr/m:sty/@m:val"/></xsl:when>
        <xsl:otherwise>p</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="variant">
      <xsl:call-template name="variant">
        <xsl:with-param name="sty" select="$sty"/>
        <xsl:with-param name="scr" select="string(m:rPr/m:scr/@m:val)"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:for-each select="m:t[string(.) != '']">
      <xsl:choose>
        <xsl:when test="$normal-text = '1'">
          <!-- Normal text: words in the text style, upright unless the run says otherwise. -->
          <mml:mtext>
            <xsl:if test="$variant != '' and $variant != 'normal'"><xsl:attribute name="mathvariant"><xsl:value-of select="$variant"/></xsl:attribute></xsl:if>
            <xsl:value-of select="."/>
          </mml:mtext>
        </xsl:when>
        <xsl:otherwise>
          <xsl:call-template name="tokens">
            <xsl:with-param name="text" select="string(.)"/>
            <xsl:with-param name="variant" select="$variant"/>
          </xsl:call-template>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:for-each>
  </xsl:template>

  <!-- The kind of one character: mn, mi, mo, space or skip. -->
  <xsl:template name="kind">
    <xsl:param name="c"/>
    <xsl:choose>
      <xsl:when test="contains($digits, $c) or $c = '.'">mn</xsl:when>
      <xsl:when test="contains($invisible, $c)">skip</xsl:when>
      <xsl:when test="contains($spaces, $c)">space</xsl:when>
      <xsl:when test="contains($operators, $c)">mo</xsl:when>
      <xsl:otherwise>mi</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="variant-attribute">
    <xsl:param name="variant"/>
    <xsl:if test="$variant != ''"><xsl:attribute name="mathvariant"><xsl:value-of select="$variant"/></xsl:attribute></xsl:if>
  </xsl:template>

  <!-- Writes the token gathered so far (numbers and, outside the default
       italic, names gather several characters). -->
  <xsl:template name="flush">
    <xsl:param name="kind"/>
    <xsl:param name="text"/>
    <xsl:param name="variant"/>
    <xsl:if test="$text != ''">
      <xsl:choose>
        <xsl:when test="$kind = 'mn'">
          <mml:mn>
            <xsl:if test="$variant != 'normal' and $variant != 'italic'">
              <xsl:call-template name="variant-attribute"><xsl:with-param name="variant" select="$variant"/></xsl:call-template>
            </xsl:if>
            <xsl:value-of select="$text"/>
          </mml:mn>
        </xsl:when>
        <xsl:otherwise>
          <mml:mi>
            <!-- A single letter is italic by default, a name of several is not:
                 Office Math's italic letters gathered into one name say so.
                 (Letters stay together: a character beyond 16 bits is two
                 code units to the processor and must not be cut.) -->
            <xsl:choose>
              <xsl:when test="$variant = 'normal' and string-length($text) &gt; 1"/>
              <xsl:when test="$variant = 'italic' and string-length($text) = 1"/>
              <xsl:when test="$variant = '' and string-length($text) &gt; 1">
                <xsl:attribute name="mathvariant">italic</xsl:attribute>
              </xsl:when>
              <xsl:otherwise>
                <xsl:call-template name="variant-attribute"><xsl:with-param name="variant" select="$variant"/></xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
            <xsl:value-of select="$text"/>
          </mml:mi>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:if>
  </xsl:template>

  <xsl:template name="tokens">
    <xsl:param name="text"/>
    <xsl:param name="variant"/>
    <xsl:param name="kind" select="''"/>
    <xsl:param name="gathered" select="''"/>
    <xsl:variable name="c" select="substring($text, 1, 1)"/>
    <xsl:variable name="k">
      <xsl:if test="$c != ''"><xsl:call-template name="kind"><xsl:with-param name="c" select="$c"/></xsl:call-template></xsl:if>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="$c = ''">
        <xsl:call-template name="flush">
          <xsl:with-param name="kind" select="$kind"/><xsl:with-param name="text" select="$gathered"/><xsl:with-param name="variant" select="$variant"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="$k = $kind and ($k = 'mn' or $k = 'mi')">
        <xsl:call-template name="tokens">
          <xsl:with-param name="text" select="substring($text, 2)"/><xsl:with-param name="variant" select="$variant"/>
          <xsl:with-param name="kind" select="$kind"/><xsl:with-param name="gathered" select="concat($gathered, $c)"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="flush">
          <xsl:with-param name="kind" select="$kind"/><xsl:with-param name="text" select="$gathered"/><xsl:with-param name="variant" select="$variant"/>
        </xsl:call-template>
        <xsl:choose>
          <xsl:when test="$k = 'mo'">
            <mml:mo>
              <xsl:if test="$variant = 'bold' or $variant = 'bold-italic'">
                <xsl:attribute name="mathvariant">bold</xsl:attribute>
              </xsl:if>
              <xsl:value-of select="$c"/>
            </mml:mo>
          </xsl:when>
          <xsl:when test="$k = 'space'">
            <mml:mspace width="{normalize-space(substring($space-widths, 7 * string-length(substring-before($spaces, $c)) + 1, 7))}"/>
          </xsl:when>
        </xsl:choose>
        <xsl:call-template name="tokens">
          <xsl:with-param name="text" select="substring($text, 2)"/><xsl:with-param name="variant" select="$variant"/>
          <xsl:with-param name="kind" select="$k"/>
          <xsl:with-param name="gathered" select="substring($c, 1, number($k = 'mn' or $k = 'mi'))"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>
  <xsl:template match="m:f">
    <mml:mfrac>
      <xsl:if test="m:fPr/m:type/@m:val = 'lin'"><xsl:attribute name="bevelled">true</xsl:attribute></xsl:if>
      <xsl:if test="m:fPr/m:type/@m:val = 'noBar'"><xsl:attribute name="linethickness">0</xsl:attribute></xsl:if>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:num"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:den"/></xsl:call-template>
    </mml:mfrac>
  </xsl:template>

  <xsl:template match="m:sSup">
    <mml:msup>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sup"/></xsl:call-template>
    </mml:msup>
  </xsl:template>

  <xsl:template match="m:sSub">
    <mml:msub>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sub"/></xsl:call-template>
    </mml:msub>
  </xsl:template>

  <xsl:template match="m:sSubSup">
    <mml:msubsup>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sub"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sup"/></xsl:call-template>
    </mml:msubsup>
  </xsl:template>

  <xsl:template match="m:sPre">
    <mml:mmultiscripts>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
      <mml:mprescripts/>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sub"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sup"/></xsl:call-template>
    </mml:mmultiscripts>
  </xsl:template>

  <xsl:template match="m:rad">
    <xsl:variable name="hide">
      <xsl:call-template name="hidden"><xsl:with-param name="node" select="m:radPr/m:degHide"/></xsl:call-template>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="$hide = '1' or not(m:deg/*)">
        <mml:msqrt><xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template></mml:msqrt>
      </xsl:when>
      <xsl:otherwise>
        <mml:mroot>
          <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
          <xsl:call-template name="arg"><xsl:with-param name="node" select="m:deg"/></xsl:call-template>
        </mml:mroot>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Delimiters: the characters as written decide the fence (absent ones are
       parentheses, an empty one is no delimiter on that side); several
       arguments are parted by the separator. -->
  <xsl:template match="m:d">
    <xsl:variable name="open">
      <xsl:call-template name="val">
        <xsl:with-param name="node" select="m:dPr/m:begChr"/><xsl:with-param name="default" select="'('"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:variable name="close">
      <xsl:call-template name="val">
        <xsl:with-param name="node" select="m:dPr/m:endChr"/><xsl:with-param name="default" select="')'"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:variable name="separator">
      <xsl:call-template name="val">
        <xsl:with-param name="node" select="m:dPr/m:sepChr"/><xsl:with-param name="default" select="'|'"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="$open = '' and $close = ''">
        <mml:mrow>
          <xsl:for-each select="m:e">
            <xsl:if test="position() &gt; 1 and $separator != ''"><mml:mo><xsl:value-of select="$separator"/></mml:mo></xsl:if>
            <xsl:call-template name="arg"><xsl:with-param name="node" select="."/></xsl:call-template>
          </xsl:for-each>
        </mml:mrow>
      </xsl:when>
      <xsl:otherwise>
        <!-- The parallel and divides signs are drawn as the growing double and single bars. -->
        <mml:mfenced open="{translate($open, '&#x2225;&#x2223;', '&#x2016;|')}" close="{translate($close, '&#x2225;&#x2223;', '&#x2016;|')}" separators="">
          <mml:mrow>
            <xsl:for-each select="m:e">
              <xsl:if test="position() &gt; 1 and $separator != ''">
                <mml:mo stretchy="true"><xsl:value-of select="$separator"/></mml:mo>
              </xsl:if>
              <xsl:call-template name="arg"><xsl:with-param name="node" select="."/></xsl:call-template>
            </xsl:for-each>
          </mml:mrow>
        </mml:mfenced>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="m:nary">
    <xsl:variable name="sign">
      <xsl:call-template name="val">
        <xsl:with-param name="node" select="m:naryPr/m:chr"/><xsl:with-param name="default" select="'&#x222B;'"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:variable name="nosub">
      <xsl:call-template name="hidden"><xsl:with-param name="node" select="m:naryPr/m:subHide"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="nosup">
      <xsl:call-template name="hidden"><xsl:with-param name="node" select="m:naryPr/m:supHide"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="below" select="m:naryPr/m:limLoc/@m:val = 'undOvr' or (not(m:naryPr/m:limLoc) and $sign != '&#x222B;' and $sign != '&#x222C;' and $sign != '&#x222D;' and $sign != '&#x222E;')"/>
    <mml:mrow>
      <xsl:choose>
        <xsl:when test="$nosub = '1' and $nosup = '1'">
          <mml:mo><xsl:value-of select="$sign"/></mml:mo>
        </xsl:when>
        <xsl:when test="$nosup = '1'">
          <xsl:element name="{concat('mml:', substring('munder', 1 + 6 * not($below)), substring('msub', 1 + 4 * $below))}"
                       namespace="http://www.w3.org/1998/Math/MathML">
            <mml:mo><xsl:value-of select="$sign"/></mml:mo>
            <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sub"/></xsl:call-template>
          </xsl:element>
        </xsl:when>
        <xsl:when test="$nosub = '1'">
          <xsl:element name="{concat('mml:', substring('mover', 1 + 5 * not($below)), substring('msup', 1 + 4 * $below))}"
                       namespace="http://www.w3.org/1998/Math/MathML">
            <mml:mo><xsl:value-of select="$sign"/></mml:mo>
            <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sup"/></xsl:call-template>
          </xsl:element>
        </xsl:when>
        <xsl:otherwise>
          <xsl:element name="{concat('mml:', substring('munderover', 1 + 10 * not($below)), substring('msubsup', 1 + 7 * $below))}"
                       namespace="http://www.w3.org/1998/Math/MathML">
            <mml:mo><xsl:value-of select="$sign"/></mml:mo>
            <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sub"/></xsl:call-template>
            <xsl:call-template name="arg"><xsl:with-param name="node" select="m:sup"/></xsl:call-template>
          </xsl:element>
        </xsl:otherwise>
      </xsl:choose>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
    </mml:mrow>
  </xsl:template>

  <xsl:template match="m:func">
    <mml:mrow>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:fName"/></xsl:call-template>
      <mml:mo>&#x2061;</mml:mo>
      <!-- With properties the name is written once more; the repairs drop the first copy. -->
      <xsl:if test="m:funcPr">
        <xsl:call-template name="arg"><xsl:with-param name="node" select="m:fName"/></xsl:call-template>
      </xsl:if>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
    </mml:mrow>
  </xsl:template>

  <!-- A lower limit around an upper limit (how LibreOffice and pandoc write an
       operator with both): one element with both limits, the lower first. -->
  <xsl:template match="m:limLow[count(m:e/*[not(self::m:argPr or self::m:ctrlPr)]) = 1 and m:e/m:limUpp]">
    <mml:munderover>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e/m:limUpp/m:e"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:lim"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e/m:limUpp/m:lim"/></xsl:call-template>
    </mml:munderover>
  </xsl:template>
  <xsl:template match="m:limLow">
    <mml:munder>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:lim"/></xsl:call-template>
    </mml:munder>
  </xsl:template>

  <xsl:template match="m:limUpp">
    <mml:mover>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:lim"/></xsl:call-template>
    </mml:mover>
  </xsl:template>

  <xsl:template match="m:acc">
    <mml:mover accent="true">
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
      <xsl:variable name="mark">
        <xsl:call-template name="val">
          <xsl:with-param name="node" select="m:accPr/m:chr"/><xsl:with-param name="default" select="'&#x302;'"/>
        </xsl:call-template>
      </xsl:variable>
      <!-- The combining macron, overline and ring are written as the spacing
           marks MathML accents use. -->
      <mml:mo stretchy="false"><xsl:value-of select="translate($mark, '&#x304;&#x305;&#x203E;&#x30A;', '&#xAF;&#xAF;&#xAF;&#xB0;')"/></mml:mo>
    </mml:mover>
  </xsl:template>

  <xsl:template match="m:bar">
    <xsl:choose>
      <xsl:when test="m:barPr/m:pos/@m:val = 'top'">
        <mml:mover accent="true">
          <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
          <mml:mo>&#xAF;</mml:mo>
        </mml:mover>
      </xsl:when>
      <xsl:otherwise>
        <mml:munder underaccent="true">
          <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
          <mml:mo>&#x332;</mml:mo>
        </mml:munder>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="m:groupChr">
    <xsl:variable name="sign">
      <xsl:call-template name="val">
        <xsl:with-param name="node" select="m:groupChrPr/m:chr"/><xsl:with-param name="default" select="'&#x23DF;'"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="m:groupChrPr/m:pos/@m:val = 'top'">
        <mml:mover>
          <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
          <mml:mo><xsl:value-of select="$sign"/></mml:mo>
        </mml:mover>
      </xsl:when>
      <xsl:otherwise>
        <mml:munder>
          <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
          <mml:mo><xsl:value-of select="$sign"/></mml:mo>
        </mml:munder>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The alignment of a matrix's columns: one word for each column of every
       m:mc (its m:count, 1 when absent) from its m:mcJc; "inside" and
       "outside" are taken as left and right, anything else as centre. -->
  <xsl:template name="column-aligns">
    <xsl:param name="columns"/>
    <xsl:param name="repeat" select="-1"/>
    <xsl:if test="$columns">
      <xsl:variable name="jc" select="$columns[1]/m:mcPr/m:mcJc/@m:val"/>
      <xsl:variable name="word">
        <xsl:choose>
          <xsl:when test="$jc = 'left' or $jc = 'inside'">left</xsl:when>
          <xsl:when test="$jc = 'right' or $jc = 'outside'">right</xsl:when>
          <xsl:otherwise>center</xsl:otherwise>
        </xsl:choose>
      </xsl:variable>
      <xsl:variable name="count">
        <xsl:choose>
          <xsl:when test="$repeat &gt;= 0"><xsl:value-of select="$repeat"/></xsl:when>
          <xsl:when test="number($columns[1]/m:mcPr/m:count/@m:val) &gt;= 1">
            <xsl:value-of select="floor(number($columns[1]/m:mcPr/m:count/@m:val))"/>
          </xsl:when>
          <xsl:otherwise>1</xsl:otherwise>
        </xsl:choose>
      </xsl:variable>
      <!-- At most the 32 columns a matrix holds. -->
      <xsl:if test="$count &gt; 0 and $count &lt;= 32">
        <xsl:value-of select="concat(' ', $word)"/>
      </xsl:if>
      <xsl:choose>
        <xsl:when test="$count &gt; 1 and $count &lt;= 32">
          <xsl:call-template name="column-aligns">
            <xsl:with-param name="columns" select="$columns"/>
            <xsl:with-param name="repeat" select="$count - 1"/>
          </xsl:call-template>
        </xsl:when>
        <xsl:otherwise>
          <xsl:call-template name="column-aligns">
            <xsl:with-param name="columns" select="$columns[position() &gt; 1]"/>
          </xsl:call-template>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:if>
  </xsl:template>

  <xsl:template match="m:m">
    <mml:mtable>
      <xsl:if test="m:mPr/m:mcs/m:mc">
        <xsl:variable name="aligns">
          <xsl:call-template name="column-aligns">
            <xsl:with-param name="columns" select="m:mPr/m:mcs/m:mc[position() &lt;= 32]"/>
          </xsl:call-template>
        </xsl:variable>
        <xsl:attribute name="columnalign"><xsl:value-of select="normalize-space($aligns)"/></xsl:attribute>
      </xsl:if>
      <xsl:for-each select="m:mr">
        <mml:mtr>
          <xsl:for-each select="m:e">
            <mml:mtd><xsl:call-template name="arg"><xsl:with-param name="node" select="."/></xsl:call-template></mml:mtd>
          </xsl:for-each>
        </mml:mtr>
      </xsl:for-each>
    </mml:mtable>
  </xsl:template>

  <xsl:template match="m:eqArr">
    <mml:mtable>
      <xsl:for-each select="m:e">
        <mml:mtr><mml:mtd><xsl:call-template name="arg"><xsl:with-param name="node" select="."/></xsl:call-template></mml:mtd></mml:mtr>
      </xsl:for-each>
    </mml:mtable>
  </xsl:template>

  <xsl:template match="m:box">
    <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
  </xsl:template>

  <xsl:template match="m:borderBox">
    <mml:menclose notation="box">
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
    </mml:menclose>
  </xsl:template>

  <xsl:template match="m:phant">
    <mml:mphantom>
      <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
    </mml:mphantom>
  </xsl:template>
</xsl:stylesheet>
