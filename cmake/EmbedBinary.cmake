# Embeds a file made at build time as a byte array without a hex source: an assembler
# .incbin places the bytes, and the symbols SYMBOL (the bytes) and SYMBOL_size (an int)
# are reached from C++ with extern "C".
function (zq8_embed_binary TARGET_NAME SYMBOL FILE_PATH)
    set (asm "${ZQ8_GENERATED_DIR}/embed_${SYMBOL}.S")
    file (WRITE "${asm}.in"
"    .section .rodata.${SYMBOL},\"a\"
    .global ${SYMBOL}
    .type ${SYMBOL}, @object
    .balign 16
${SYMBOL}:
    .incbin \"${FILE_PATH}\"
${SYMBOL}_end:
    .byte 0
    .global ${SYMBOL}_size
    .type ${SYMBOL}_size, @object
    .balign 4
${SYMBOL}_size:
    .long ${SYMBOL}_end - ${SYMBOL}
    .section .note.GNU-stack,\"\",@progbits
")
    configure_file ("${asm}.in" "${asm}" COPYONLY)
    set_source_files_properties ("${asm}" PROPERTIES OBJECT_DEPENDS "${FILE_PATH}" LANGUAGE ASM)
    target_sources (${TARGET_NAME} PRIVATE "${asm}")
endfunction ()
