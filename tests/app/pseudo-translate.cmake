# Makes a translation that marks every text it translates: each source text becomes itself between
# the marks U+27E6 and U+27E7, so a text on screen without them never went through tr().
#   cmake -DIN=source.ts -DOUT=pseudo.ts -P pseudo-translate.cmake
file(READ "${IN}" ts)
string(REGEX REPLACE
  "<source>([^<]*)</source>(([ \r\n\t]*<comment>[^<]*</comment>)?[ \r\n\t]*)<translation type=\"unfinished\"></translation>"
  "<source>\\1</source>\\2<translation>⟦\\1⟧</translation>" ts "${ts}")
file(WRITE "${OUT}" "${ts}")
