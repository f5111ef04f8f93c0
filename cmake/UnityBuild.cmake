# Most of the time of a clean build goes into parsing the framework's headers once per compile
# unit. With ZQ8_UNITY the sources of each folder of a target are compiled together as one unit,
# so the headers are parsed once per folder. Names in the anonymous namespaces of the files of
# one folder must then differ.
option (ZQ8_UNITY "Compile each folder's sources as one unit: a clean build takes far less time" OFF)

function (zq8_unity_by_folder TARGET_NAME)
    if (NOT ZQ8_UNITY)
        return ()
    endif ()

    get_target_property (sources ${TARGET_NAME} SOURCES)
    foreach (source IN LISTS sources)
        if (source MATCHES "\\.cpp$")
            get_filename_component (folder "${source}" DIRECTORY)
            file (RELATIVE_PATH group "${ZQ8_ROOT}" "${folder}")
            string (MAKE_C_IDENTIFIER "${group}" group)
            set_source_files_properties ("${source}" TARGET_DIRECTORY ${TARGET_NAME} PROPERTIES UNITY_GROUP "${group}")
        endif ()
    endforeach ()
    set_target_properties (${TARGET_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # A fixture in an anonymous namespace is then in an included file as far as the compiler can
    # tell, which it warns about for every test built on it.
    target_compile_options (${TARGET_NAME} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction ()
