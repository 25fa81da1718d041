# cmake -DTEMPLATE=... -DPRELOADS=... -DSTYLE=... -DSCRIPT=... -DMOVIE_STAGE=... -DOUTPUT=... -Dfiles_folder=...
#   -P fill_page.cmake:
# the page from its template, with the preload links the build printed and
# the page's style and scripts written in (the style's addresses in the
# files folder).
file(READ ${PRELOADS} preloads)
file(READ ${STYLE} page_style)
string(CONFIGURE "${page_style}" page_style @ONLY)
file(READ ${SCRIPT} page_script)
file(READ ${MOVIE_STAGE} movie_stage_script)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
