# The configure options of build/release, shared by tools/run.sh and tools/test.sh: both build
# into that folder, and any option that differed between them would reconfigure and rebuild it all.
release_options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKYRAMP_WERROR=ON)
