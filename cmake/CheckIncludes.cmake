# Refuses an include that climbs by "..": a quoted include is looked up
# beside its own file first, so "../core/PaneObject.h" in model/ would reach
# a floor that model's include path leaves out. Names each such include and
# fails; touches STAMP when there is none.
#   cmake -DDIR=<folder> [-DSTAMP=<file>] -P CheckIncludes.cmake
file(GLOB files ${DIR}/*.h ${DIR}/*.cpp)
set(climbing "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?\\.\\.[/>\"]")
  get_filename_component(name ${file} NAME)
  foreach(include IN LISTS includes)
    string(STRIP "${include}" include)
    string(APPEND climbing "\n  ${name}: ${include}")
  endforeach()
endforeach()
if(climbing)
  message(FATAL_ERROR "${DIR}: an include climbs out of its floor by \"..\" (name the floor's folder):${climbing}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
