# cmake -DTEMPLATE=... -DFIRST_FRAME=... -DSTYLE=... -DSCRIPT=... -DMOVIE_STAGE=... -DOUTPUT=... -Dfiles_folder=...
#   -P fill_page.cmake:
# the page from its template, with the first frame and its preload links
# the build printed and the page's style and scripts written in (the
# style's addresses in the files folder).
file(READ ${FIRST_FRAME} first_frame)
file(READ ${STYLE} page_style)
string(CONFIGURE "${page_style}" page_style @ONLY)
file(READ ${SCRIPT} page_script)
file(READ ${MOVIE_STAGE} movie_stage_script)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
