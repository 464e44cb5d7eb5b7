# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

## Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

!# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

v# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

## Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

B# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

:# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

D# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

## Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

k# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

(# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

)# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

## Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

L# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

'# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

## Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

T# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

## Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

(# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

)# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

,# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

## Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

U# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

:# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

[# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

j# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

J# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

O# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

B# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

S# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

]# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

[# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

g# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

]# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

$# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

(# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

$# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

0# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

)# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

j# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

=# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

$# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

(# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

r# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

)# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

[# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

[# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

$# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

{# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

1# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

:# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

}# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

=# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

=# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

j# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

&# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

&# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

$# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

{# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

2# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

:# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

}# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

]# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

]# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

;# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

j# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

=# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

$# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

2# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

2# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

p# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

[# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

[# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

!# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

C# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

M# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

k# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

C# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

x# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

]# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

]# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

;# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

k# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

S# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

.# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

B# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

G# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

N# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

j# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

D# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

C# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

M# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

A# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

K# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

E# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

_# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

B# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

U# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

I# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

L# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

D# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

_# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

T# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

Y# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

P# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

E# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

=# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

R# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

W# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

h# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

D# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

I# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

\# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

D# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

I# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

N# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

F# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

L# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

E# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

C# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

T# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

A# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

_# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

T# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

E# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

S# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

T# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

S# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

=# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

O# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

F# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

F# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

D# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

I# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

N# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

F# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

L# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

E# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

C# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

T# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

A# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

_# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

B# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

E# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

N# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

C# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

H# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

=# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

O# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

F# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

F# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

m# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

k# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

-# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

j# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

$# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

j# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

o# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

s# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

x# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

u# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

d# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

b# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

/# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

i# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

n# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

f# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

l# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

e# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

c# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

t# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

a# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

 # Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

$# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

@# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

"# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi


# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

