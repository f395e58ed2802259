// The fixture log: the lowest room of the platform.
#pragma once
