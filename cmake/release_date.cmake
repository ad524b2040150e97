# The release date (YYYY-MM-DD, UTC) in the forms its users want: seconds
# since 1970 for the package's file times (SOURCE_DATE_EPOCH), and the
# RFC 2822 form of Debian's changelog. Sets VANTREL_RELEASE_EPOCH and
# VANTREL_RELEASE_RFC2822 in the caller's scope.
function(vantrel_release_date_forms date)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "the release date ${date} is not YYYY-MM-DD")
    endif()
    set(year_text ${CMAKE_MATCH_1})
    set(month_text ${CMAKE_MATCH_2})
    set(day_text ${CMAKE_MATCH_3})
    # Without leading zeros, which would make octal numbers.
    string(REGEX REPLACE "^0" "" month "${month_text}")
    string(REGEX REPLACE "^0" "" day "${day_text}")
    set(year ${year_text})
    # Days since 1970-01-01 in the proleptic Gregorian calendar, counting
    # years from March so that the leap day ends a year.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR shifted_month "${month} + 9")
    else()
        math(EXPR shifted_month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR epoch "${days} * 86400")
    # 1970-01-01 was a Thursday.
    math(EXPR weekday "(${days} + 4) % 7")
    set(weekdays "Sun;Mon;Tue;Wed;Thu;Fri;Sat")
    list(GET weekdays ${weekday} weekday_name)
    set(months "Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec")
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(VANTREL_RELEASE_EPOCH ${epoch} PARENT_SCOPE)
    set(VANTREL_RELEASE_RFC2822 "${weekday_name}, ${day_text} ${month_name} ${year_text} 00:00:00 +0000"
        PARENT_SCOPE)
endfunction()
