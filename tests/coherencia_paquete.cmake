# The version, licence and id written by hand in the shipped files must be the project's own:
# a release that bumps the version and forgets one of them ships a contradiction.
#   cmake -DFUENTES=packaging -DVERSION=x.y.z -DLICENCIA=SPDX -DID=app.id \
#         -P coherencia_paquete.cmake
set(fallos)
function(exigir archivo patron que)
  file(READ "${FUENTES}/${archivo}" contenido)
  if(NOT contenido MATCHES "${patron}")
    set(fallos ${fallos} "${archivo}: ${que}" PARENT_SCOPE)
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
exigir(changelog "^perdidas-tramo \\(${version}\\) " "its first entry is not version ${VERSION}")
exigir(perdidas-tramo.1 "\n\\.TH [^\n]*\"perdidas\\\\-tramo ${version}\""
       "its .TH line does not name version ${VERSION}")
exigir(${ID}.metainfo.xml "<releases>[ \n]*<release version=\"${version}\""
       "its newest release is not ${VERSION}")
exigir(${ID}.metainfo.xml "<project_license>${LICENCIA}</project_license>"
       "its project_license is not ${LICENCIA}")
exigir(${ID}.metainfo.xml "<id>${ID}</id>" "its id is not ${ID}")
exigir(${ID}.desktop "\nIcon=${ID}\n" "its icon is not ${ID}, the name the icon is installed under")

if(fallos)
  list(JOIN fallos "\n" fallos)
  message(FATAL_ERROR "${fallos}")
endif()
message(STATUS "version ${VERSION}, licence ${LICENCIA} and id ${ID} agree in every shipped file")
