# The plain Win32 routines behind the workstation sources on Windows, and what they link. Shared by
# the Windows build and the test that cross-compiles them for Wine.
set(TOLVAR_WIN_ROUTINES
  ${CMAKE_CURRENT_LIST_DIR}/WinNames.cpp ${CMAKE_CURRENT_LIST_DIR}/WinFolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinBrowsers.cpp ${CMAKE_CURRENT_LIST_DIR}/WinWmi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinNetbios.cpp ${CMAKE_CURRENT_LIST_DIR}/WinShell.cpp)
set(TOLVAR_WIN_ROUTINE_LIBS ole32 oleaut32 uuid netapi32 ws2_32 version shell32)
