<?xml version="1.0" encoding="UTF-8"?>
<!-- Office Math (OMML) to presentation MathML, written with the prefix "mml".
     Every argument becomes one mrow; a function gives its name, U+2061 and its
     argument; elements without a template pass their children through. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math"
    xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
    xmlns:mml="http://www.w3.org/1998/Math/MathML"
    exclude-result-prefixes="m w">
  <xsl:output method="xml" encoding="UTF-8" indent="no"/>

  <xsl:variable name="letters"
      select="'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZαβγδεζηθικλμνξοπρςστυφχψωΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩϕϑϵ∞ℏℓ'"/>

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

  <xsl:template name="hidden">
    <xsl:param name="node"/>
    <xsl:if test="$node and ($node/@m:val = '1' or $node/@m:val = 'on' or $node/@m:val = 'true' or not($node/@m:val))">1</xsl:if>
  </xsl:template>

  <!-- Runs: digits give mn, letters mi, anything else mo. -->
  <xsl:template match="m:r">
    <xsl:for-each select="m:t">
      <xsl:variable name="t" select="string(.)"/>
      <xsl:choose>
        <xsl:when test="$t = ''"/>
        <xsl:when test="translate($t, '0123456789.', '') = ''"><mml:mn><xsl:value-of select="$t"/></mml:mn></xsl:when>
        <xsl:when test="translate($t, $letters, '') = ''"><mml:mi><xsl:value-of select="$t"/></mml:mi></xsl:when>
        <xsl:otherwise><mml:mo><xsl:value-of select="$t"/></mml:mo></xsl:otherwise>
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
        <mml:msqrt><xsl:apply-templates select="m:e/*"/></mml:msqrt>
      </xsl:when>
      <xsl:otherwise>
        <mml:mroot>
          <xsl:call-template name="arg"><xsl:with-param name="node" select="m:e"/></xsl:call-template>
          <xsl:call-template name="arg"><xsl:with-param name="node" select="m:deg"/></xsl:call-template>
        </mml:mroot>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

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
    <mml:mrow>
      <xsl:if test="$open != ''"><mml:mo fence="true"><xsl:value-of select="$open"/></mml:mo></xsl:if>
      <xsl:for-each select="m:e">
        <xsl:if test="position() &gt; 1"><mml:mo><xsl:value-of select="$separator"/></mml:mo></xsl:if>
        <xsl:call-template name="arg"><xsl:with-param name="node" select="."/></xsl:call-template>
      </xsl:for-each>
      <xsl:if test="$close != ''"><mml:mo fence="true"><xsl:value-of select="$close"/></mml:mo></xsl:if>
    </mml:mrow>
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
      <mml:mo>
        <xsl:call-template name="val">
          <xsl:with-param name="node" select="m:accPr/m:chr"/><xsl:with-param name="default" select="'&#x302;'"/>
        </xsl:call-template>
      </mml:mo>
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

  <xsl:template match="m:m">
    <mml:mtable>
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
