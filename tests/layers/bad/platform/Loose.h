// A header in no room of the platform.
#pragma once
