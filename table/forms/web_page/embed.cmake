# Writes the page's style sheet and script into a header as raw string literals:
#   cmake -DCSS=page.css -DJS=page.js -DOUT=web_page_assets.h -P embed.cmake
file(READ "${CSS}" css)
file(READ "${JS}" js)
foreach(text css js)
  string(FIND "${${text}}" ")fjpage\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${text} holds the raw string's closing delimiter")
  endif()
endforeach()
file(WRITE "${OUT}.new" "#pragma once\n// Made by embed.cmake from page.css and page.js: edit those.\n"
  "inline constexpr char PageStyle[] = R\"fjpage(${css})fjpage\";\n"
  "inline constexpr char PageScript[] = R\"fjpage(${js})fjpage\";\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
