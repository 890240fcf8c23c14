# The bundle's pictures, drawn at build time from the picture tables
# (pictures/*.tsv, one line per picture: path, source, size, style; see
# README.md). Each picture is its own build step whose command line carries
# its table line and whose depfile names the icon it read, so an edited line
# or icon redraws that picture alone.

# Expands one brace group in a table path: {0..9} or {a,b,c}. Sets
# <out_items> to the values (empty when the path has no group).
function(bundle_brace_items path out_items)
  set(items "")
  if(path MATCHES "\\{([^}]*)\\}")
    set(group "${CMAKE_MATCH_1}")
    if(group MATCHES "^(-?[0-9]+)\\.\\.(-?[0-9]+)$")
      foreach(i RANGE ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        list(APPEND items "${i}")
      endforeach()
    else()
      string(REPLACE "," ";" items "${group}")
    endif()
  endif()
  set(${out_items} "${items}" PARENT_SCOPE)
endfunction()

# Reads every table and adds one build step per picture. Sets <out_files>
# to the pictures' paths relative to <bundle_dir>.
function(bundle_add_pictures table_dir bundle_dir theme_dir out_files)
  file(GLOB tables CONFIGURE_DEPENDS ${table_dir}/*.tsv)
  list(SORT tables)
  set(files "")
  foreach(table IN LISTS tables)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    get_filename_component(table_name ${table} NAME)
    file(STRINGS ${table} lines ENCODING UTF-8)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*(#|$)")
        continue()
      endif()
      string(REGEX REPLACE "\t+" ";" fields "${line}")
      list(LENGTH fields count)
      if(count LESS 3 OR count GREATER 4)
        message(FATAL_ERROR "${table_name}:${number}: want path, source, size [, style] separated by tabs")
      endif()
      list(GET fields 0 path)
      list(GET fields 1 source)
      list(GET fields 2 size)
      set(style "")
      if(count EQUAL 4)
        list(GET fields 3 style)
      endif()
      bundle_brace_items("${path}" items)
      if(NOT items)
        set(items "-")
      endif()
      foreach(item IN LISTS items)
        set(one_path "${path}")
        set(one_source "${source}")
        set(one_style "${style}")
        if(NOT item STREQUAL "-")
          string(REGEX REPLACE "\\{[^}]*\\}" "${item}" one_path "${path}")
          string(REPLACE "{}" "${item}" one_source "${source}")
          string(REPLACE "{}" "${item}" one_style "${style}")
        endif()
        set(key "${one_source}|${size}|${one_style}")
        # A hash, not MAKE_C_IDENTIFIER: that turns every non-ASCII letter into
        # "_", so two pictures named in Chinese would pass for one.
        string(MD5 id "${one_path}")
        if(DEFINED _bundle_seen_${id})
          if(NOT _bundle_seen_${id} STREQUAL key)
            message(FATAL_ERROR "${table_name}:${number}: resource/${one_path} is drawn differently in "
              "${_bundle_from_${id}}; keep one line for it")
          endif()
          continue()
        endif()
        set(_bundle_seen_${id} "${key}")
        set(_bundle_from_${id} "${table_name}:${number}")
        set(out ${bundle_dir}/resource/${one_path})
        add_custom_command(OUTPUT ${out}
          COMMAND bundlepaint ${theme_dir} ${out} ${out}.d "${one_source}" ${size} "${one_style}"
          DEPENDS bundlepaint
          DEPFILE ${out}.d
          COMMENT "Drawing resource/${one_path}"
          VERBATIM)
        list(APPEND files resource/${one_path})
      endforeach()
    endforeach()
  endforeach()
  set(${out_files} "${files}" PARENT_SCOPE)
endfunction()
