# Sanitizer flags for every target of this project (the JUCE modules included, so that
# container overflow checks agree between all compile units).
if (ZQ8_SANITIZE AND ZQ8_TSAN)
    message (FATAL_ERROR "ZQ8_SANITIZE and ZQ8_TSAN exclude each other: build them in separate folders")
endif ()

if (ZQ8_SANITIZE)
    add_compile_options (-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options (-fsanitize=address,undefined)
endif ()

# ThreadSanitizer: where the MIDI input thread and the message thread meet.
if (ZQ8_TSAN)
    add_compile_options (-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options (-fsanitize=thread)
endif ()

# Checked builds keep line tables only: reports still name file and line, and compiling and
# linking take much less time than with full debugging information.
if (ZQ8_SANITIZE OR ZQ8_TSAN)
    add_compile_options (-g1)
endif ()

# The test programs are started once per test: as position-independent executables the loader
# spends most of each start relocating their large tables, so the checked builds link them at a
# fixed address.
if (ZQ8_SANITIZE OR ZQ8_TSAN)
    add_link_options (-no-pie)
endif ()

if (ZQ8_FUZZ)
    if (NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message (FATAL_ERROR "The fuzz targets need clang (CMAKE_CXX_COMPILER=clang++)")
    endif ()
    add_compile_options (-fsanitize=fuzzer-no-link)
    # Every program of the build (the data generators too) then carries the coverage hooks, so each
    # links their runtime; only the fuzz targets link libFuzzer's main.
    add_link_options (-fsanitize=fuzzer-no-link)
endif ()
