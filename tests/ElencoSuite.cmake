# Run by CTest (TEST_INCLUDE_FILES): one test per GoogleTest suite of a test program, so that
# a program starts once per suite rather than once per test. Variables: PROGRAMMA (the test
# program), PREFISSO (the prefix of the test names), CMAKE (the cmake program).
if(NOT EXISTS "${PROGRAMMA}")
    add_test("${PREFISSO}.NON_COSTRUITO" "${PROGRAMMA}")
    return()
endif()
execute_process(COMMAND "${CMAKE}" -E env QT_QPA_PLATFORM=offscreen
                        "${PROGRAMMA}" --gtest_list_tests
                OUTPUT_VARIABLE elenco RESULT_VARIABLE esito ERROR_VARIABLE errori)
if(NOT esito EQUAL 0)
    # A test that fails, naming what went wrong.
    add_test("${PREFISSO}.ELENCO_NON_RIUSCITO" "${CMAKE}" -E echo_append "${errori}")
    set_tests_properties("${PREFISSO}.ELENCO_NON_RIUSCITO" PROPERTIES WILL_FAIL TRUE)
    return()
endif()
string(REPLACE "\n" ";" righe "${elenco}")
foreach(riga IN LISTS righe)
    # A suite line is flush left and ends with a dot (a typed suite adds a "# TypeParam" note).
    if(riga MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
        set(suite "${CMAKE_MATCH_1}")
        add_test("${PREFISSO}.${suite}" "${PROGRAMMA}" "--gtest_filter=${suite}.*")
        set_tests_properties("${PREFISSO}.${suite}" PROPERTIES
                             ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endforeach()
