#pragma once
// The cores this process may run on: its affinity mask where the system has one (a process held
// to two cores by taskset or a container sees 2, not the machine's count), else the hardware's
// count. Never below 1.
namespace engine {

int usableCores();

}  // namespace engine
