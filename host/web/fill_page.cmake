# cmake -DTEMPLATE=... -DPRELOADS=... -DOUTPUT=... -Dfiles_folder=... -P fill_page.cmake:
# the page from its template, with the preload links the build printed.
file(READ ${PRELOADS} preloads)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
