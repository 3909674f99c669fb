# Small helpers shared by every folder of the kit.

# kit_add_test(<name> SOURCES <files...> [LIBS <targets...>])
# A GoogleTest executable for code that needs no QApplication.
function(kit_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# kit_add_qt_test(<name> SOURCES <files...> [LIBS <targets...>] [PROPERTIES <name value...>])
# A GoogleTest executable whose main creates a QApplication on the offscreen platform. PROPERTIES
# are further test properties of its tests (RESOURCE_LOCK, for one).
function(kit_add_qt_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} kit_qt_test_main Qt6::Test GTest::gtest)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARG_PROPERTIES})
endfunction()

# kit_add_folder_tests(<name> PROGRAM <program> [LOGIC_LIBS <targets...>] [WINDOWS_LIBS <targets...>]
#                      [SUPPORT <files...>] [EXCLUDE <files...>] [DEFINITIONS <definitions...>]
#                      [DEPENDS <targets...>])
# A folder's tests by convention, so that a new test file needs no edit here: every
# tests/<Name>Test.cpp is a test file, and one whose name starts with "Qt" needs a QApplication
# (a window, or an event loop). The plain ones make <name>_logic_tests over <name>_logic, the Qt
# ones <name>_windows_tests over <name>_windows where the folder has windows, and WINDOWS_LIBS;
# every other .cpp in tests/ and tests/support/ (and SUPPORT) serves both. EXCLUDE takes out test
# files that the folder builds another way. The folder's tests are labelled with the PROGRAM's
# name, so that `ctest -L <program>` runs them alone.
function(kit_add_folder_tests name)
    cmake_parse_arguments(ARG "" "PROGRAM" "LOGIC_LIBS;WINDOWS_LIBS;SUPPORT;EXCLUDE;DEFINITIONS;DEPENDS" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    file(GLOB test_files CONFIGURE_DEPENDS ${folder}/*Test.cpp)
    file(GLOB support_files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/support/*.cpp)
    if(test_files)
        list(REMOVE_ITEM support_files ${test_files})
    endif()
    list(APPEND support_files ${ARG_SUPPORT})
    foreach(excluded ${ARG_EXCLUDE})
        list(REMOVE_ITEM test_files ${folder}/${excluded})
    endforeach()
    kit_split_by_qt(windows_files logic_files ${test_files})
    kit_label_folder_tests(${ARG_PROGRAM})

    set(made "")
    if(logic_files)
        kit_add_test(${name}_logic_tests SOURCES ${logic_files} ${support_files} LIBS ${name}_logic ${ARG_LOGIC_LIBS})
        list(APPEND made ${name}_logic_tests)
    endif()
    set(windows_libs ${ARG_WINDOWS_LIBS})
    if(TARGET ${name}_windows)
        list(PREPEND windows_libs ${name}_windows)
    endif()
    if(windows_files AND windows_libs)
        kit_add_qt_test(${name}_windows_tests SOURCES ${windows_files} ${support_files} LIBS ${windows_libs})
        list(APPEND made ${name}_windows_tests)
    endif()
    foreach(target ${made})
        if(ARG_DEFINITIONS)
            target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
        endif()
        if(ARG_DEPENDS)
            add_dependencies(${target} ${ARG_DEPENDS})
        endif()
    endforeach()
endfunction()

# kit_label_folder_tests(<label>)
# Every test of the current folder and its sub-folders carries <label>.
function(kit_label_folder_tests label)
    set_property(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} APPEND PROPERTY LABELS ${label})
endfunction()

# kit_add_program(<exe> SOURCES <files...> [LIBS <targets...>])
# One of the kit's programs; it lands in the build's bin folder.
function(kit_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# kit_split_by_qt(<qt-var> <plain-var> <files...>)
# Files whose names start with "Qt" need Qt (the widgets, or a QApplication in a test); the
# others build without it. Both lists keep the files' order.
function(kit_split_by_qt qt_out plain_out)
    set(qt "")
    set(plain "")
    foreach(source ${ARGN})
        get_filename_component(file_name ${source} NAME)
        if(file_name MATCHES "^Qt")
            list(APPEND qt ${source})
        else()
            list(APPEND plain ${source})
        endif()
    endforeach()
    set(${qt_out} ${qt} PARENT_SCOPE)
    set(${plain_out} ${plain} PARENT_SCOPE)
endfunction()

# kit_add_program_folder(<name> PROGRAM <exe> [LOGIC_LIBS <targets...>] [WINDOWS_LIBS <targets...>]
#                        [PROGRAM_LIBS <targets...>])
# A program's folder by convention: every .cpp under logic/ makes <name>_logic, every .cpp and .h
# under windows/ makes <name>_windows over the logic and WINDOWS_LIBS, and main.cpp makes the
# program over the windows and PROGRAM_LIBS. Both folders are searched with their sub-folders. A
# folder with no windows yet builds its logic only, and no program.
function(kit_add_program_folder name)
    cmake_parse_arguments(ARG "" "PROGRAM" "LOGIC_LIBS;WINDOWS_LIBS;PROGRAM_LIBS" ${ARGN})
    if(NOT ARG_PROGRAM)
        message(FATAL_ERROR "kit_add_program_folder(${name}) needs the PROGRAM it builds")
    endif()
    file(GLOB_RECURSE logic_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/logic/*.cpp)
    add_library(${name}_logic STATIC ${logic_sources})
    target_link_libraries(${name}_logic PUBLIC ${ARG_LOGIC_LIBS})

    file(GLOB_RECURSE windows_sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.h)
    if(NOT windows_sources)
        return()
    endif()
    add_library(${name}_windows STATIC ${windows_sources})
    target_link_libraries(${name}_windows PUBLIC ${name}_logic ${ARG_WINDOWS_LIBS})
    kit_add_program(${ARG_PROGRAM} SOURCES main.cpp LIBS ${name}_windows ${ARG_PROGRAM_LIBS})
endfunction()

# kit_add_bench(<name> SOURCES <files...> [LIBS <targets...>] [DEFINITIONS <definitions...>]
#               [BENCHMARK_MAIN | OWN_TIMING])
# A benchmark, built only when the kit builds its benchmarks. It links the benchmark library after
# LIBS, and with BENCHMARK_MAIN the library's main as well; a bench that times itself and prints
# its own figure (OWN_TIMING) links neither.
function(kit_add_bench name)
    cmake_parse_arguments(ARG "BENCHMARK_MAIN;OWN_TIMING" "" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
    if(NOT KIT_BENCHMARKS)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set(libs ${ARG_LIBS})
    if(NOT ARG_OWN_TIMING)
        list(APPEND libs benchmark::benchmark)
    endif()
    if(ARG_BENCHMARK_MAIN)
        list(APPEND libs benchmark::benchmark_main)
    endif()
    target_link_libraries(${name} PRIVATE ${libs})
    if(ARG_DEFINITIONS)
        target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    endif()
endfunction()

# kit_add_platform_library(<lib>)
# Builds platform/<lib> from its sources by convention: files starting with "Qt" make the
# Qt half (platform_<lib>_qt), the rest the plain half (platform_<lib>), and tests/*Test.cpp
# become one test executable for each half.
function(kit_add_platform_library lib)
    cmake_parse_arguments(ARG "" "" "LIBS;QT_LIBS" ${ARGN})
    file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB all_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Test.cpp)
    kit_split_by_qt(qt_sources plain_sources ${all_sources})
    kit_split_by_qt(qt_tests plain_tests ${all_tests})

    add_library(platform_${lib} STATIC ${plain_sources})
    target_link_libraries(platform_${lib} PUBLIC ${ARG_LIBS})
    if(qt_sources)
        file(GLOB qt_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Qt*.h)
        add_library(platform_${lib}_qt STATIC ${qt_sources} ${qt_headers})
        target_link_libraries(platform_${lib}_qt PUBLIC platform_${lib} ${ARG_QT_LIBS} Qt6::Widgets)
    endif()
    if(plain_tests)
        kit_add_test(platform_${lib}_tests SOURCES ${plain_tests} LIBS platform_${lib})
    endif()
    if(qt_tests)
        kit_add_qt_test(platform_${lib}_qt_tests SOURCES ${qt_tests} LIBS platform_${lib}_qt)
    endif()
endfunction()

# kit_add_folder_layers_test(<name> FOLDER <folder> PREFIX <include prefix> LAYERS <rule...>)
# A test that fails when a file under <folder> includes one of its sub-folders that its own
# sub-folder may not. Each rule reads "<sub-folder>: <sub-folders it may include...>", lowest
# first, "." standing for the files directly in <folder>; a rule may name only sub-folders
# declared before it, so no two sub-folders can include each other (CheckFolderIncludes.cmake).
set(KIT_CHECK_FOLDER_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckFolderIncludes.cmake)
function(kit_add_folder_layers_test name)
    cmake_parse_arguments(ARG "" "FOLDER;PREFIX" "LAYERS" ${ARGN})
    list(JOIN ARG_LAYERS "|" layers)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DTREE=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}
                                  -DPREFIX=${ARG_PREFIX} "-DLAYERS=${layers}"
                                  -P ${KIT_CHECK_FOLDER_INCLUDES})
endfunction()

# The check itself, on a small tree whose lower folder includes its higher one.
add_test(NAME kit_folder_layers_refuse_an_include_out_of_order
         COMMAND ${CMAKE_COMMAND} -DTREE=${CMAKE_CURRENT_LIST_DIR}/tests/layers -DPREFIX=cmake/tests/layers
                 "-DLAYERS=low:|high: low" -P ${KIT_CHECK_FOLDER_INCLUDES})
set_tests_properties(kit_folder_layers_refuse_an_include_out_of_order PROPERTIES
    PASS_REGULAR_EXPRESSION "low/Low.h includes high/High.h: low may include nothing")
