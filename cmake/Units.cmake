# Compiling several source files as one unit (CMake's unity build): most of a file's compile goes
# to reading the same standard, engine and game headers, which a unit reads once. A file's unit
# comes from a hash of its path, so adding or renaming a file moves no other file. The names a
# file keeps to itself (its unnamed namespace, its static functions) must differ from those of
# the other files in its unit, and a using-directive stays inside a function or a namespace of
# the file's own. NIGHTCAFE_UNITS=OFF compiles each file alone (to check that each includes what
# it uses).
option(NIGHTCAFE_UNITS "Compile the code in units of several files" ON)

# The engine's and the game's counts, which the fuzz build shares.
set(NC_ENGINE_UNITS 8)
set(NC_GAME_UNITS 15)

# nc_units(target prefix count root src...): puts each of the sources into one of `count` units
# named prefix0..prefix<count-1>, by its path under `root`.
function(nc_units target prefix count root)
  if(NOT NIGHTCAFE_UNITS)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(src ${ARGN})
    file(RELATIVE_PATH rel ${root} ${src})
    string(MD5 digest "${rel}")
    string(SUBSTRING "${digest}" 0 6 digest)
    math(EXPR unit "0x${digest} % ${count}")
    set_source_files_properties(${src} PROPERTIES UNITY_GROUP "${prefix}${unit}")
  endforeach()
  # A type in a file's unnamed namespace is no header's type, though the unit includes the file.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
