<?xml version="1.0" encoding="UTF-8"?>
<!-- Office Math (OMML) to presentation MathML, written with the prefix "mml".
     Every argument becomes one mrow; a function gives its name, U+2061 and its
     argument; elements without a template pass their children through.
     Runs keep their style as mathvariant (m:sty, m:scr) or become mtext (m:nor);
     the text of a run goes whole, as an mi marked data-omml-run with the run's
     mathvariant, and the repairs after the stylesheet cut it into numbers (mn),
     letters (mi, italic unless the run says otherwise), operators (mo) and
     spaces (mspace): a character at a time here was the slowest work of all.
     Delimiters become mfenced with the characters as written, so that every
     pair the editor has a fence for grows. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math"
    xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
    xmlns:mml="http://www.w3.org/1998/Math/MathML"
    exclude-result-prefixes="m w">
  <xsl:output method="xml" encoding="UTF-8" indent="no"/>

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

  <!-- A run without properties, outside a function's name: Office Math's
       default, italic letters, which no mathvariant names. (Values selected, not
       built: a variable built of templates is a tree of its own, and a row of
       thousands of runs made thousands of them; the plain run, the most common
       by far, computes nothing.) -->
  <xsl:template match="m:r">
    <xsl:call-template name="run-text">
      <xsl:with-param name="variant" select="''"/>
    </xsl:call-template>
  </xsl:template>

  <!-- The mathvariant of a run's letters: m:sty (p plain, b bold, i italic, bi
       bold italic) with m:scr (roman, script, fraktur, double-struck,
       sans-serif, monospace); empty for the default. A function's name is a
       name, whatever its style. Each part of the value is kept whole where its
       test holds and cut away where it does not (a substring from 1 div true()
       is the whole text, from 1 div false() nothing). -->
  <xsl:template match="m:r[m:rPr or ancestor::m:fName]">
    <xsl:variable name="sty"
        select="concat(string(m:rPr/m:sty/@m:val), substring('p', 1, number(not(m:rPr/m:sty) and boolean(ancestor::m:fName))))"/>
    <xsl:variable name="scr" select="string(m:rPr/m:scr/@m:val)"/>
    <xsl:call-template name="run-text">
      <xsl:with-param name="variant" select="concat(
          substring($scr, 1 div ($scr = 'double-struck' or $scr = 'monospace')),
          substring(concat(substring('bold-', 1 div ($sty = 'b' or $sty = 'bi')), $scr),
                    1 div ($scr = 'script' or $scr = 'fraktur')),
          substring(concat(substring('bold-', 1 div ($sty = 'b')), 'sans-serif',
                           substring('-bold-italic', 1 div ($sty = 'bi')), substring('-italic', 1 div ($sty = 'i'))),
                    1 div ($scr = 'sans-serif')),
          substring(concat(substring('bold-italic', 1 div ($sty = 'bi')), substring('bold', 1 div ($sty = 'b')),
                           substring('italic', 1 div ($sty = 'i')), substring('normal', 1 div ($sty = 'p'))),
                    1 div not($scr = 'double-struck' or $scr = 'monospace' or $scr = 'script' or $scr = 'fraktur'
                              or $scr = 'sans-serif')))"/>
    </xsl:call-template>
  </xsl:template>

  <!-- The text of the current run in the given mathvariant. -->
  <xsl:template name="run-text">
    <xsl:param name="variant"/>
    <xsl:variable name="normal-text"
        select="boolean(m:rPr/m:nor[not(@m:val) or @m:val = '1' or @m:val = 'on' or @m:val = 'true'])"/>
    <xsl:for-each select="m:t[string(.) != '']">
      <xsl:choose>
        <xsl:when test="$normal-text">
          <!-- Normal text: words in the text style, upright unless the run says otherwise. -->
          <mml:mtext>
            <xsl:if test="$variant != '' and $variant != 'normal'"><xsl:attribute name="mathvariant"><xsl:value-of select="$variant"/></xsl:attribute></xsl:if>
            <xsl:value-of select="."/>
          </mml:mtext>
        </xsl:when>
        <xsl:otherwise>
          <mml:mi data-omml-run="{$variant}">
            <!-- In an equation array "&" marks where the rows align. -->
            <xsl:if test="ancestor::m:eqArr"><xsl:attribute name="data-omml-array">1</xsl:attribute></xsl:if>
            <xsl:value-of select="."/>
          </mml:mi>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:for-each>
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
