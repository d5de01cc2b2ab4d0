# bash completion for tq380ctl: commands, each command's options, and the
# values and files each option takes.

_tq380ctl() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    local commands="show new convert export import ports identify read write diff emulate doctor print recover"
    if ((cword == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
        return
    fi

    local command=${words[1]}
    local options
    case $command in
    show) options="--json" ;;
    new) options="-o --model --kind" ;;
    convert | export | import) options="-o" ;;
    ports) options="--json --watch --timeout" ;;
    identify) options="--port --json --trace --lines" ;;
    read) options="--port -o --what --base --model --kind --no-backup --trace --lines" ;;
    write) options="--port --what --verify --force --no-backup --trace --changes-since --lines" ;;
    diff) options="--port --json --lines" ;;
    doctor) options="--port --lines" ;;
    emulate) options="--link --image --model --kind --line-rate --dump --fault" ;;
    print) options="-o --layout --paper --landscape --lang --parts --channels" ;;
    recover) options="--list --restore --discard -o" ;;
    *) return ;;
    esac

    case $prev in
    --model)
        if [[ $command == emulate ]]; then
            mapfile -t COMPREPLY < <(compgen -W "T E J" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "T E J A" -- "$cur")
        fi
        return
        ;;
    --kind)
        mapfile -t COMPREPLY < <(compgen -W "0 A" -- "$cur")
        return
        ;;
    --what)
        mapfile -t COMPREPLY < <(compgen -W "all settings memory" -- "$cur")
        return
        ;;
    --lines)
        mapfile -t COMPREPLY < <(compgen -W "system low rts high" -- "$cur")
        return
        ;;
    --layout)
        mapfile -t COMPREPLY < <(compgen -W "table card" -- "$cur")
        return
        ;;
    --paper)
        mapfile -t COMPREPLY < <(compgen -W "a4 letter" -- "$cur")
        return
        ;;
    --lang)
        mapfile -t COMPREPLY < <(compgen -W "en ja" -- "$cur")
        return
        ;;
    --parts)
        # A comma-separated list: the parts after the last comma.
        local chosen=${cur%"${cur##*,}"}
        compopt -o nospace 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -P "$chosen" -W "channels vfo settings dialer" -- "${cur##*,}")
        return
        ;;
    --timeout | --channels)
        return
        ;;
    --fault)
        # Each kind takes a command number after '='.
        compopt -o nospace 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -W "silent-after= short= no-ok= hangup= drop-write=" -- "$cur")
        return
        ;;
    --port)
        # A path (a virtual radio's link) once a slash is typed, else the
        # COM names and the serial devices present.
        if [[ $cur == */* ]]; then
            _tq380ctl_files ""
        else
            mapfile -t COMPREPLY < <(compgen -W "$(_tq380ctl_ports)" -- "$cur")
        fi
        return
        ;;
    -o)
        if [[ $command == export ]]; then
            _tq380ctl_files csv
        elif [[ $command == print ]]; then
            _tq380ctl_files pdf
        else
            _tq380ctl_files 380
        fi
        return
        ;;
    --image | --base | --dump | --changes-since)
        _tq380ctl_files 380
        return
        ;;
    --trace | --link)
        _tq380ctl_files ""
        return
        ;;
    --restore | --discard)
        # The names the list starts its lines with.
        mapfile -t COMPREPLY < <(compgen -W "$("${words[0]}" recover --list 2>/dev/null |
            awk '$0 != "nothing to recover" { print $1 }')" -- "$cur")
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options --help" -- "$cur")
        return
    fi

    # The plain arguments: the clone file, and the CSV list of import.
    local i plain=0
    for ((i = 2; i < cword; i++)); do
        case ${words[i]} in
        -o | --port | --what | --base | --model | --kind | --trace | --link | --image | --dump | --fault | --changes-since | --restore | --discard) ((i++)) ;;
        --layout | --paper | --lang | --parts | --channels | --lines | --timeout) ((i++)) ;;
        -*) ;;
        *) ((plain++)) ;;
        esac
    done
    case $command in
    show | convert | export | write | print) ((plain == 0)) && _tq380ctl_files 380 ;;
    diff) ((plain < 2)) && _tq380ctl_files 380 ;;
    import)
        if ((plain == 0)); then
            _tq380ctl_files 380
        elif ((plain == 1)); then
            _tq380ctl_files csv
        fi
        ;;
    esac
}

# The COM names and the serial devices present now.
_tq380ctl_ports() {
    local n device
    for n in {1..14}; do printf 'COM%s\n' "$n"; done
    for device in /dev/ttyUSB* /dev/ttyACM* /dev/ttyS* /dev/serial/by-id/*; do
        [[ -e $device ]] && printf '%s\n' "$device"
    done
}

# Appends files ending in .EXTENSION (any file when empty) and folders to
# COMPREPLY.
_tq380ctl_files() {
    local extension=$1 entry
    compopt -o filenames 2>/dev/null
    while IFS= read -r entry; do
        if [[ -d $entry ]]; then
            COMPREPLY+=("$entry")
        elif [[ -z $extension || ${entry,,} == *."$extension" ]]; then
            COMPREPLY+=("$entry")
        fi
    done < <(compgen -f -- "$cur")
}

complete -F _tq380ctl tq380ctl
