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

# kit_add_program(<exe> SOURCES <files...> [LIBS <targets...>])
# One of the kit's programs; it lands in the build's bin folder.
function(kit_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# kit_add_platform_library(<lib>)
# Builds platform/<lib> from its sources by convention: files starting with "Qt" make the
# Qt half (platform_<lib>_qt), the rest the plain half (platform_<lib>), and tests/*Test.cpp
# become one test executable for each half.
function(kit_add_platform_library lib)
    cmake_parse_arguments(ARG "" "" "LIBS;QT_LIBS" ${ARGN})
    file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB all_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Test.cpp)
    set(plain_sources "")
    set(qt_sources "")
    foreach(source ${all_sources})
        get_filename_component(file_name ${source} NAME)
        if(file_name MATCHES "^Qt")
            list(APPEND qt_sources ${source})
        else()
            list(APPEND plain_sources ${source})
        endif()
    endforeach()
    set(plain_tests "")
    set(qt_tests "")
    foreach(source ${all_tests})
        get_filename_component(file_name ${source} NAME)
        if(file_name MATCHES "^Qt")
            list(APPEND qt_tests ${source})
        else()
            list(APPEND plain_tests ${source})
        endif()
    endforeach()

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
