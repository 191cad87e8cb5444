# Run by add_web_page: puts the page's files, the fonts and the sounds into FOLDER, and compresses what gains by it.
# The settings stay as they are, so that whoever puts the page on a server edits one file.
file(COPY ${PAGE} ${FONTS} DESTINATION ${FOLDER})
file(COPY ${SOUNDS} DESTINATION ${FOLDER}/Sounds)

file(GLOB compressible ${FOLDER}/*.html ${FOLDER}/*.js ${FOLDER}/*.css ${FOLDER}/*.wasm)
file(REMOVE ${FOLDER}/settings.json.gz)
foreach(file ${compressible})
    execute_process(COMMAND gzip -9 --keep --force --no-name ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
